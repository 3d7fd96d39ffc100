#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/field.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/progression/talent.h"

namespace game {

enum class TalentNodeState { Locked = 0, Available = 1, Learned = 2, Maxed = 3 };
constexpr std::array<engine::EnumName<TalentNodeState>, 4> EnumNames(TalentNodeState) {
    return {{{TalentNodeState::Locked, "Locked"},
             {TalentNodeState::Available, "Available"},
             {TalentNodeState::Learned, "Learned"},
             {TalentNodeState::Maxed, "Maxed"}}};
}

// One talent of the learning window's tree, where the window's layout puts it: its name and
// tiers, and a look for each state.
class TalentNode final : public engine::Component {
public:
    Talent* GetTalent() const { return _talent.Get(); }
    engine::Button* Button() const { return _button.Get(); }
    TalentNodeState State() const { return _state; }
    // The state of the node for the player as now: Locked unless it can be learned and paid for;
    // Maxed at its highest tier; Learned once held.
    static TalentNodeState StateOf(const Talent& talent);
    void Refresh();

    template <class V>
    void Visit(V& v) {
        v("_talent", _talent);
        v("_button", _button);
        v("_label", _label);
        v("_lockedView", _lockedView, engine::kNotRequired);
        v("_learnedView", _learnedView, engine::kNotRequired);
        v("_maxedView", _maxedView, engine::kNotRequired);
    }

private:
    engine::Ref<Talent> _talent;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::SceneObject> _lockedView;
    engine::Ref<engine::SceneObject> _learnedView;
    engine::Ref<engine::SceneObject> _maxedView;
    TalentNodeState _state = TalentNodeState::Locked;
};

}  // namespace game
