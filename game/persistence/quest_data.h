#pragma once

#include <optional>
#include <string>

#include "game/persistence/profile_data.h"

namespace game {

class QuestsTable;
struct QuestProgress;

// Progress of one quest; Key is the localisation key of the quest's name.
struct QuestData : ProfileData {
    int Count = 0;

    QuestData() = default;
    QuestData(std::string key, int count) : ProfileData(std::move(key)), Count(count) {}
    // The progress of the table's quest this record names, its count within 0 and the quest's
    // required amount; none when the key names no quest.
    std::optional<QuestProgress> FromData(const QuestsTable& table) const;

    template <class V>
    void Visit(V& v) {
        ProfileData::Visit(v);
        v("Count", Count);
    }

    bool operator==(const QuestData&) const = default;
};

}  // namespace game
