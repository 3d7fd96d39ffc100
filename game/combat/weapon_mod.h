#pragma once

#include <string>
#include <vector>

#include "game/combat/stat_mods.h"
#include "game/core/tables/rarity.h"

namespace game {

// A modifier that loot rolls onto weapons; Name is its identity in save files. A triggered mod
// counts only for Duration seconds after its trigger happened.
struct WeaponMod {
    std::string Name;
    std::string Description;
    game::Rarity Rarity = game::Rarity::Common;
    WeaponModTrigger Trigger = WeaponModTrigger::Permanent;
    float Duration = 0;
    std::vector<WeaponStatMod> WeaponStatMods;
    float Timer = 0;  // seconds left while triggered

    bool Active() const { return Trigger == WeaponModTrigger::Permanent || Timer > 0; }
    float GetStat(WeaponStat stat) const {
        if (!Active()) return 0;
        return StatSum(WeaponStatMods, stat);
    }

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Description", Description);
        v("Rarity", Rarity);
        v("Trigger", Trigger);
        v("Duration", Duration);
        v(StatModFieldsOf(WeaponStat{}).list, WeaponStatMods);
        v("Timer", Timer);
    }
};

}  // namespace game
