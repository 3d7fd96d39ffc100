/*
 * Ties a button click to RePlay or PlayAnim of a showcase, with both the showcase and the choice
 * exposed as fields through Visit.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/field.h"
#include "scene_effects/demo.h"

namespace scene_effects {

// Hooks its object's button to one of a showcase's operations.
class DemoButton final : public engine::Component {
public:
    enum class Action { RePlay, PlayAnim };
    // Defined as a friend so that lookup through the Action argument finds it; the array size has
    // to follow the enum.
    friend constexpr std::array<engine::EnumName<Action>, 2> EnumNames(Action) {
        return {{{Action::RePlay, "RePlay"}, {Action::PlayAnim, "PlayAnim"}}};
    }

    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("_demo", _demo, engine::kRequired);
        v("_action", _action);
    }

private:
    engine::Ref<Demo> _demo;
    Action _action = Action::RePlay;
};

}  // namespace scene_effects
