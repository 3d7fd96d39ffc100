#pragma once

#include <string>

#include "game/persistence/profile_data.h"

namespace game {

// Progress of one quest; Key is the localisation key of the quest's name.
struct QuestData : ProfileData {
    int Count = 0;

    QuestData() = default;
    QuestData(std::string key, int count) : ProfileData(std::move(key)), Count(count) {}

    template <class V>
    void Visit(V& v) {
        ProfileData::Visit(v);
        v("Count", Count);
    }

    bool operator==(const QuestData&) const = default;
};

}  // namespace game
