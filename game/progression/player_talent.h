#pragma once

#include <string>
#include <vector>

#include "game/player/player_stat.h"
#include "game/progression/tiered_talent.h"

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
class PlayerTalent : public TieredTalent<PlayerTalentTier> {
public:
    float GetStat(int tier, PlayerStat stat) const {
        return SumStat(tier, stat, &PlayerTalentTier::PlayerMods);
    }
};

}  // namespace game
