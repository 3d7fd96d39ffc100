#pragma once

#include <string>
#include <vector>

#include "game/player/player_stat.h"
#include "game/progression/talent.h"

namespace game {

// One tier of a player talent: the player modifiers it adds while it is the current tier.
struct PlayerTalentTier {
    std::string TierDescritpion;
    std::vector<PlayerMod> PlayerMods;

    template <class V>
    void Visit(V& v) {
        v("TierDescritpion", TierDescritpion);
        v("PlayerMods", PlayerMods);
    }
};

// A talent read by the player manager's stat sums; only its current tier counts.
class PlayerTalent : public Talent {
public:
    std::vector<PlayerTalentTier> TalentTiers;

    int MaxTier() const override {
        return TalentTiers.empty() ? 0 : static_cast<int>(TalentTiers.size()) - 1;
    }
    std::string GetTierDescription(int tier) const override {
        const PlayerTalentTier* t = Tier(tier);
        return t ? t->TierDescritpion : std::string();
    }
    // Null for a tier the talent does not have.
    const PlayerTalentTier* Tier(int tier) const {
        if (tier < 0 || static_cast<size_t>(tier) >= TalentTiers.size()) return nullptr;
        return &TalentTiers[tier];
    }
    float GetStat(int tier, PlayerStat stat) const {
        float sum = 0;
        if (const PlayerTalentTier* t = Tier(tier))
            for (const PlayerMod& m : t->PlayerMods) sum += m.GetStat(stat);
        return sum;
    }

    template <class V>
    void Visit(V& v) {
        Talent::Visit(v);
        v("TalentTiers", TalentTiers);
    }
};

}  // namespace game
