#pragma once

#include <string>

#include "game/persistence/profile_data.h"

namespace game {

// A learned talent; Key is the localisation key of the talent's name.
struct TalentData : ProfileData {
    // Learned tiers: 0 stands for an offer that was never taken.
    int Tier = 0;

    TalentData() = default;
    TalentData(std::string key, int tier) : ProfileData(std::move(key)), Tier(tier) {}

    template <class V>
    void Visit(V& v) {
        ProfileData::Visit(v);
        v("Tier", Tier);
    }

    bool operator==(const TalentData&) const = default;
};

}  // namespace game
