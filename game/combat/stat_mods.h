/*
 * Ties three stat enums to the shared StatMod templates, giving each a pair of names and one stat
 * value; the unnamed parameter only selects the overload by type.
 */
#pragma once

#include "game/combat/combat_enums.h"
#include "game/core/stat_mod.h"

namespace game {

constexpr StatModFields<CharacterStat> StatModFieldsOf(CharacterStat) {
    return {"CharacterStat", "CharacterStatMods", CharacterStat::MaxHealth};
}
constexpr StatModFields<SkillStat> StatModFieldsOf(SkillStat) {
    // The first name is plain "Stat" here, so it can't be derived from the enum's name.
    return {"Stat", "SkillStatMods", SkillStat::Power};
}
constexpr StatModFields<WeaponStat> StatModFieldsOf(WeaponStat) {
    return {"WeaponStat", "WeaponStatMods", WeaponStat::Damage};
}

using CharacterStatMod = StatMod<CharacterStat>;
using CharacterMod = StatModList<CharacterStat>;
using SkillStatMod = StatMod<SkillStat>;
using SkillMod = StatModList<SkillStat>;
using WeaponStatMod = StatMod<WeaponStat>;

}  // namespace game
