#pragma once

#include <vector>

#include "engine/reflect/enum_names.h"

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

struct PlayerStatMod {
    game::PlayerStat PlayerStat = game::PlayerStat::ExtraStartGold;
    float Scale = 0;

    template <class V>
    void Visit(V& v) {
        v("PlayerStat", PlayerStat);
        v("Scale", Scale);
    }
};

struct PlayerMod {
    std::vector<PlayerStatMod> PlayerStatMods;

    // The total scale of the entries for the stat; 0 when there are none.
    float GetStat(game::PlayerStat stat) const {
        float sum = 0;
        for (const PlayerStatMod& m : PlayerStatMods)
            if (m.PlayerStat == stat) sum += m.Scale;
        return sum;
    }

    template <class V>
    void Visit(V& v) {
        v("PlayerStatMods", PlayerStatMods);
    }
};

}  // namespace game
