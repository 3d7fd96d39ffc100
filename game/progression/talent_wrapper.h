#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/persistence/talent_data.h"
#include "game/progression/talent.h"

namespace game {

// A talent as someone holds it: the current tier (0-based) and whether it was learned or is only
// on offer.
struct TalentWrapper {
    engine::Ref<game::Talent> Talent;
    int Tier = 0;
    bool Applied = false;

    TalentWrapper() = default;
    TalentWrapper(game::Talent* talent, bool applied, int tier)
        : Talent(talent), Tier(tier), Applied(applied) {}

    bool IsGlobal() const { return Talent && Talent->Global; }
    bool IsMaxed() const { return Applied && Talent && Tier == Talent->MaxTier(); }

    // The record counts learned tiers: an offer never taken saves its tier as it is.
    TalentData ToData() const {
        return TalentData(Talent ? Talent->Name.Key : std::string(), Applied ? Tier + 1 : Tier);
    }
};

}  // namespace game
