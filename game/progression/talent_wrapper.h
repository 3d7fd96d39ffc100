#pragma once

#include "engine/core/object.h"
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
};

}  // namespace game
