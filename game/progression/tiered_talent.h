#pragma once

#include <string>
#include <vector>

#include "game/progression/talent.h"

namespace game {

// A talent kind whose tiers are records of type TierT (each with its own modifier lists); only the
// current tier counts.
template <class TierT>
class TieredTalent : public Talent {
public:
    std::vector<TierT> TalentTiers;

    int MaxTier() const override {
        return TalentTiers.empty() ? 0 : static_cast<int>(TalentTiers.size()) - 1;
    }
    std::string GetTierDescription(int tier) const override {
        const TierT* t = Tier(tier);
        return t ? t->TierDescritpion : std::string();
    }
    // Null for a tier the talent does not have.
    const TierT* Tier(int tier) const {
        if (tier < 0 || static_cast<size_t>(tier) >= TalentTiers.size()) return nullptr;
        return &TalentTiers[tier];
    }
    // The sum of one stat over the tier's modifiers of the list that `mods` picks.
    template <class Stat, class Mods>
    float SumStat(int tier, Stat stat, Mods mods) const {
        float sum = 0;
        if (const TierT* t = Tier(tier))
            for (const auto& m : (t->*mods)) sum += m.GetStat(stat);
        return sum;
    }

    template <class V>
    void Visit(V& v) {
        Talent::Visit(v);
        v("TalentTiers", TalentTiers);
    }
};

}  // namespace game
