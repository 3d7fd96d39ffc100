#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/combat/character.h"

namespace game {

// Drives its character round a circle for showcases: each fixed step 0.4 units ahead, then a turn
// of 3 degrees, a lap in 120 steps.
class TestCharacterMovement final : public engine::Component {
public:
    static constexpr float STEP_DISTANCE = 0.4f;
    static constexpr float STEP_TURN = 3.0f;

    void Start() override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("c", _character, engine::kRuntime | engine::kNotRequired);
    }

private:
    engine::Ref<Character> _character;
};

}  // namespace game
