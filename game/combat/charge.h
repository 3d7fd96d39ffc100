#pragma once

#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "game/combat/character.h"
#include "game/combat/game_effect.h"
#include "game/core/events/event_enums.h"

namespace game {

// One charge shown on screen: an effect per charge kind, orbiting its character's body point.
// Presentation only; the counts live in the character.
class Charge : public engine::Component {
public:
    struct View {
        ChargeType Type = ChargeType::Power;
        engine::Ref<GameEffect> Effect;

        template <class V>
        void Visit(V& v) {
            v("Type", Type);
            v("Effect", Effect);
        }
    };

    ChargeType Type() const { return _type; }
    // Shows the effect of the kind and starts orbiting the character; the orbit is drawn from the
    // given generator, which is the view's own and never the simulation's.
    void Setup(ChargeType type, Character& character, std::mt19937& random);

    template <class V>
    void Visit(V& v) {
        v("_views", _views);
        v("_rotationRadius", _rotationRadius);
        v("_rotationSpeed", _rotationSpeed);
        v("_rotationHeight", _rotationHeight);
        v("_rotationDeviation", _rotationDeviation);
    }

private:
    engine::Routine Orbit(float radius, float speed, float height, engine::Quat tilt);

    std::vector<View> _views;
    engine::Vec2 _rotationRadius{0.6f, 0.8f};
    engine::Vec2 _rotationSpeed{90, 180};  // degrees per second
    engine::Vec2 _rotationHeight{0, 0.3f};
    float _rotationDeviation = 20;  // degrees
    ChargeType _type = ChargeType::Power;
    engine::Ref<Character> _character;
    engine::RoutineHandle _orbit;
};

}  // namespace game
