#pragma once

#include "engine/reflect/enum_names.h"

namespace game {

// Enumerations that event records carry. Values are stored in save files and content: never
// renumber them.

enum class DamageType { Base = 0, Fire = 1, Electric = 2, Corrosive = 3 };
constexpr std::array<engine::EnumName<DamageType>, 4> EnumNames(DamageType) {
    return {{{DamageType::Base, "Base"},
             {DamageType::Fire, "Fire"},
             {DamageType::Electric, "Electric"},
             {DamageType::Corrosive, "Corrosive"}}};
}

enum class ChargeType { Power = 0, Frenzy = 1, Endurance = 2 };
constexpr std::array<engine::EnumName<ChargeType>, 3> EnumNames(ChargeType) {
    return {{{ChargeType::Power, "Power"},
             {ChargeType::Frenzy, "Frenzy"},
             {ChargeType::Endurance, "Endurance"}}};
}

enum class CurrencyType { Gold = 0, Essence = 1 };
constexpr std::array<engine::EnumName<CurrencyType>, 2> EnumNames(CurrencyType) {
    return {{{CurrencyType::Gold, "Gold"}, {CurrencyType::Essence, "Essence"}}};
}

// What a universal button asks of the player's character besides its own action.
enum class CustomAction {
    None = 0,
    PlayerEquipItem = 1,
    PlayerUseSkill = 2,
    PlayerSwapWeapon = 3,
    PlayerSurrender = 4
};
constexpr std::array<engine::EnumName<CustomAction>, 5> EnumNames(CustomAction) {
    return {{{CustomAction::None, "None"},
             {CustomAction::PlayerEquipItem, "PlayerEquipItem"},
             {CustomAction::PlayerUseSkill, "PlayerUseSkill"},
             {CustomAction::PlayerSwapWeapon, "PlayerSwapWeapon"},
             {CustomAction::PlayerSurrender, "PlayerSurrender"}}};
}

}  // namespace game
