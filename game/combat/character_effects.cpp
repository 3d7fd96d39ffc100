/*
 * Answers a character's events with effects. Trigger goes through the bindings in order and plays
 * or stops the effects of each one that matches, so one event can set off several; ScaleValue
 * supplies the number that played effects receive.
 */
#include "game/combat/character_effects.h"

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/character.h"
#include "game/combat/game_effect.h"

namespace game {

float CharacterEffects::ScaleValue(CharacterEffectScale scale) const {
    const Character* character = _character.Get();
    switch (scale) {
        case CharacterEffectScale::None:
            return 1;
        case CharacterEffectScale::SpeedPercent: {
            if (!character) return 1;
            const float max = character->ModedMaxSpeed();
            // A top speed of zero can't be divided by, so the neutral 1 is used. With a top speed
            // of 8, a velocity of (3, 5, 4) gives 5 / 8 = 0.625; the result isn't capped at 1.
            if (max <= 0) return 1;
            const engine::Rigidbody* body = character->Body();
            if (!body) return 0;
            const engine::Vec3 v = body->Velocity();
            // The ground speed: a figure standing on the floor still settles a little.
            return glm::length(engine::Vec3(v.x, 0, v.z)) / max;
        }
        case CharacterEffectScale::HeathPercent:
            return character ? character->HealthPercent() : 0.0f;
    }
    return 1;
}

void CharacterEffects::Trigger(CharacterEffectEvent event, std::string_view name) {
    for (const CharacterEffect& binding : _effects) {
        if (binding.Event != event) continue;
        if (event == CharacterEffectEvent::AnimationEvent && binding.AnimationEventName != name)
            continue;
        // Read once per binding, so all its effects start with the same value.
        const float value = ScaleValue(binding.ScaleParameter);
        for (const auto& ref : binding.Effects) {
            GameEffect* effect = ref.Get();
            if (!effect) continue;
            if (binding.Action == CharacterEffectAction::Play)
                effect->Play(value);
            else
                effect->Stop();
        }
    }
}

}  // namespace game
