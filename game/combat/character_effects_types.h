#pragma once

#include "engine/reflect/enum_names.h"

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
constexpr std::array<engine::EnumName<CharacterEffectEvent>, 8> EnumNames(CharacterEffectEvent) {
    return {{{CharacterEffectEvent::Spawn, "Spawn"},
             {CharacterEffectEvent::Death, "Death"},
             {CharacterEffectEvent::Revival, "Revival"},
             {CharacterEffectEvent::DashStart, "DashStart"},
             {CharacterEffectEvent::DashEnd, "DashEnd"},
             {CharacterEffectEvent::Hit, "Hit"},
             {CharacterEffectEvent::Equip, "Equip"},
             {CharacterEffectEvent::AnimationEvent, "AnimationEvent"}}};
}

enum class CharacterEffectAction { Play = 0, Stop = 1 };
constexpr std::array<engine::EnumName<CharacterEffectAction>, 2> EnumNames(CharacterEffectAction) {
    return {{{CharacterEffectAction::Play, "Play"}, {CharacterEffectAction::Stop, "Stop"}}};
}

// The value handed to each played effect.
enum class CharacterEffectScale {
    None = 0,          // 1
    SpeedPercent = 1,  // the body's ground speed over the character's moded top speed
    HeathPercent = 2,  // the character's health percent
};
constexpr std::array<engine::EnumName<CharacterEffectScale>, 3> EnumNames(CharacterEffectScale) {
    return {{{CharacterEffectScale::None, "None"},
             {CharacterEffectScale::SpeedPercent, "SpeedPercent"},
             {CharacterEffectScale::HeathPercent, "HeathPercent"}}};
}

}  // namespace game
