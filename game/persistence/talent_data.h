#pragma once

#include <optional>
#include <string>

#include "game/persistence/profile_data.h"

namespace game {

class TalentsTable;
struct TalentWrapper;

// A learned talent; Key is the localisation key of the talent's name.
struct TalentData : ProfileData {
    // Learned tiers: 0 stands for an offer that was never taken.
    int Tier = 0;

    TalentData() = default;
    TalentData(std::string key, int tier) : ProfileData(std::move(key)), Tier(tier) {}
    // The learned talent of the table this record names, at its tier limited to the talent's
    // last; none when the key names no talent or no tier was learned.
    std::optional<TalentWrapper> FromData(const TalentsTable& table) const;

    template <class V>
    void Visit(V& v) {
        ProfileData::Visit(v);
        v("Tier", Tier);
    }

    bool operator==(const TalentData&) const = default;
};

}  // namespace game
