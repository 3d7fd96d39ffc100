#pragma once

#include <string>
#include <vector>

#include "game/combat/stat_mods.h"
#include "game/combat/weapon_mod.h"
#include "game/progression/tiered_talent.h"

namespace game {

// One tier of a character talent: the modifiers it adds while it is the current tier.
struct CharacterTalentTier {
    std::string TierDescritpion;
    std::vector<CharacterMod> CharacterMods;
    std::vector<WeaponMod> WeaponMods;
    std::vector<SkillMod> SkillMods;

    template <class V>
    void Visit(V& v) {
        v("TierDescritpion", TierDescritpion);
        v("CharacterMods", CharacterMods);
        v("WeaponMods", WeaponMods);
        v("SkillMods", SkillMods);
    }
};

// A talent read by the character, weapon and skill stat sums; only its current tier counts.
class CharacterTalent : public TieredTalent<CharacterTalentTier> {
public:
    float GetStat(int tier, CharacterStat stat) const {
        return SumStat(tier, stat, &CharacterTalentTier::CharacterMods);
    }
};

}  // namespace game
