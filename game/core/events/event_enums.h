#pragma once

namespace game {

// Enumerations that event records carry. Values are stored in save files and content: never
// renumber them.

enum class DamageType { Base = 0, Fire = 1, Electric = 2, Corrosive = 3 };

enum class ChargeType { Power = 0, Frenzy = 1, Endurance = 2 };

enum class CurrencyType { Gold = 0, Essence = 1 };

// What a universal button asks of the player's character besides its own action.
enum class CustomAction {
    None = 0,
    PlayerEquipItem = 1,
    PlayerUseSkill = 2,
    PlayerSwapWeapon = 3,
    PlayerSurrender = 4
};

}  // namespace game
