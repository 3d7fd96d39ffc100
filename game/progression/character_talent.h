#pragma once

#include <string>
#include <vector>

#include "game/combat/stat_mods.h"
#include "game/combat/weapon_mod.h"
#include "game/progression/talent.h"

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
class CharacterTalent : public Talent {
public:
    std::vector<CharacterTalentTier> TalentTiers;

    int MaxTier() const override {
        return TalentTiers.empty() ? 0 : static_cast<int>(TalentTiers.size()) - 1;
    }
    std::string GetTierDescription(int tier) const override {
        const CharacterTalentTier* t = Tier(tier);
        return t ? t->TierDescritpion : std::string();
    }
    // Null for a tier the talent does not have.
    const CharacterTalentTier* Tier(int tier) const {
        if (tier < 0 || static_cast<size_t>(tier) >= TalentTiers.size()) return nullptr;
        return &TalentTiers[tier];
    }
    float GetStat(int tier, CharacterStat stat) const {
        float sum = 0;
        if (const CharacterTalentTier* t = Tier(tier))
            for (const CharacterMod& m : t->CharacterMods) sum += m.GetStat(stat);
        return sum;
    }

    template <class V>
    void Visit(V& v) {
        Talent::Visit(v);
        v("TalentTiers", TalentTiers);
    }
};

}  // namespace game
