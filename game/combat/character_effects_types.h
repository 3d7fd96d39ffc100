#pragma once

namespace game {

// The moments of a character that effects and flashes can be bound to.
enum class CharacterEffectEvent {
    Spawn = 0,
    Death = 1,
    Revival = 2,
    DashStart = 3,
    DashEnd = 4,
    Hit = 5,
    Equip = 6,
    AnimationEvent = 7,
};

enum class CharacterEffectAction { Play = 0, Stop = 1 };

// The value handed to each played effect.
enum class CharacterEffectScale {
    None = 0,          // 1
    SpeedPercent = 1,  // the body's ground speed over the character's moded top speed
    HeathPercent = 2,  // the character's health percent
};

}  // namespace game
