#pragma once

#include "engine/reflect/enum_names.h"
#include "game/core/stat_mod.h"

namespace game {

// What the player's own talents raise. Values are stored in content: never renumber them.
enum class PlayerStat {
    ExtraStartGold = 0,
    ExtraWeaponMods = 1,
    ExtraMajorGlyphs = 2,
    ExtraEssenceRevivals = 3,
    DoubleGoldChance = 4,
    WeaponModTierUpgradeChance = 5
};
constexpr std::array<engine::EnumName<PlayerStat>, 6> EnumNames(PlayerStat) {
    return {{{PlayerStat::ExtraStartGold, "ExtraStartGold"},
             {PlayerStat::ExtraWeaponMods, "ExtraWeaponMods"},
             {PlayerStat::ExtraMajorGlyphs, "ExtraMajorGlyphs"},
             {PlayerStat::ExtraEssenceRevivals, "ExtraEssenceRevivals"},
             {PlayerStat::DoubleGoldChance, "DoubleGoldChance"},
             {PlayerStat::WeaponModTierUpgradeChance, "WeaponModTierUpgradeChance"}}};
}

constexpr StatModFields<PlayerStat> StatModFieldsOf(PlayerStat) {
    return {"PlayerStat", "PlayerStatMods", PlayerStat::ExtraStartGold};
}

using PlayerStatMod = StatMod<PlayerStat>;
using PlayerMod = StatModList<PlayerStat>;

}  // namespace game
