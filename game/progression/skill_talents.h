#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "game/combat/skills/dual_wield_skill.h"
#include "game/combat/skills/grenade_skill.h"
#include "game/progression/talent_wrapper.h"
#include "game/progression/tiered_talent.h"

namespace game {

// One tier of a grenade talent: what it adds to the grenade's own stats.
struct GrenadeSkillTalentTier {
    std::string TierDescritpion;
    std::vector<GrenadeSkillMod> GrenadeSkillMods;

    template <class V>
    void Visit(V& v) {
        v("TierDescritpion", TierDescritpion);
        v("GrenadeSkillMods", GrenadeSkillMods);
    }
};

// A talent read by the grenade skill alone; only its current tier counts.
class GrenadeSkillTalent : public TieredTalent<GrenadeSkillTalentTier> {
public:
    float GetStat(int tier, GrenadeSkillStat stat) const {
        return SumStat(tier, stat, &GrenadeSkillTalentTier::GrenadeSkillMods);
    }
};

// One tier of a dual-wield talent: what it adds to the dual-wield skill's own stats.
struct DualWieldSkillTalentTier {
    std::string TierDescritpion;
    std::vector<DualWieldSkillMod> DualWieldSkillMods;

    template <class V>
    void Visit(V& v) {
        v("TierDescritpion", TierDescritpion);
        v("DualWieldSkillMods", DualWieldSkillMods);
    }
};

// A talent read by the dual-wield skill alone; only its current tier counts.
class DualWieldSkillTalent : public TieredTalent<DualWieldSkillTalentTier> {
public:
    float GetStat(int tier, DualWieldSkillStat stat) const {
        return SumStat(tier, stat, &DualWieldSkillTalentTier::DualWieldSkillMods);
    }
};

// The sum of a stat over the held talents of exactly the kind TalentT, each at its tier.
template <class TalentT, class Stat>
float SumTalentStat(const std::vector<TalentWrapper>& talents, Stat stat) {
    float sum = 0;
    for (const TalentWrapper& w : talents) {
        const Talent* talent = w.Talent.Get();
        if (talent && typeid(*talent) == typeid(TalentT))
            sum += static_cast<const TalentT*>(talent)->GetStat(w.Tier, stat);
    }
    return sum;
}

}  // namespace game
