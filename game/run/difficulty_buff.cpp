/*
 * Turns a difficulty and a stage count into fixed stat modifiers, all added in the constructor.
 */
#include "game/run/difficulty_buff.h"

#include "game/core/tables/difficulty.h"

namespace game {

DifficultyBuff::DifficultyBuff(const Difficulty& difficulty, int stagesCount) {
    Permanent = true;
    const float n = static_cast<float>(stagesCount);
    // With a base of 0.5, a per-stage scale of 0.1 and 3 stages this gives 0.5 + 0.3 = 0.8,
    // applied alike to health, armor and shield.
    const float pools = difficulty.MaxHealthBaseScale + difficulty.MaxHealthScale * n;
    const float damage = difficulty.DamageBaseScale + difficulty.DamageScale * n;
    EditCharacterMods().push_back(
        CharacterMod{{CharacterStatMod{CharacterStat::MaxHealth, pools},
                      CharacterStatMod{CharacterStat::MaxArmor, pools},
                      CharacterStatMod{CharacterStat::MaxShield, pools}}});
    WeaponMod weapon;
    weapon.Trigger = WeaponModTrigger::Permanent;
    weapon.WeaponStatMods.push_back(WeaponStatMod{WeaponStat::Damage, damage});
    EditWeaponMods().push_back(std::move(weapon));
    // Skill power shares the weapon damage value, so both grow together.
    EditSkillMods().push_back(SkillMod{{SkillStatMod{SkillStat::Power, damage}}});
}

}  // namespace game
