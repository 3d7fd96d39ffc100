#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/character.h"

namespace game {

// Stands in for the enemy AI on training grounds: every fixed step it aims its character at the
// opponent while the opponent is a valid enemy, and stops aiming otherwise.
class TrainingAim : public engine::Component {
public:
    void Awake() override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_opponent", _opponent, engine::kRequired);
    }

private:
    engine::Ref<Character> _character;
    engine::Ref<Character> _opponent;
};

}  // namespace game
