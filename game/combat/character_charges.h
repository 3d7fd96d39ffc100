#pragma once

#include <random>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/combat/character.h"
#include "game/combat/charge.h"
#include "game/core/extended_component.h"

namespace game {

struct ChargesGainedEvent;
struct ChargesLostEvent;

// Shows a character's charges: one orbiting view per charge, made from the template view and
// pooled.
class CharacterCharges : public ExtendedComponent {
public:
    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_character", _character, engine::kNotRequired);  // its own figure when unset
        v("_charge", _charge);
    }

private:
    void OnGained(const ChargesGainedEvent& e);
    void OnLost(const ChargesLostEvent& e);

    engine::Ref<Character> _character;
    engine::Ref<Charge> _charge;
    std::vector<engine::Ref<Charge>> _shown;
    std::mt19937 _random{0x5eed};  // presentation only: the simulation's draws stay untouched
};

}  // namespace game
