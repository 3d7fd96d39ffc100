#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/persistence/quest_data.h"
#include "game/progression/quest.h"

namespace game {

// How far one quest has come. CompletionTime (the profile's play time at completion) is not saved.
struct QuestProgress {
    engine::Ref<game::Quest> Quest;
    int Count = 0;
    float CompletionTime = 0;

    QuestProgress() = default;
    QuestProgress(game::Quest* quest, int count) : Quest(quest), Count(count) {}

    bool IsCompleted() const { return Quest && Count == Quest->RequiredAmount; }

    // One more occurrence; reaching RequiredAmount completes the quest (QuestCompletedEvent). A
    // completed quest, or one that requires nothing, never counts.
    void AddProgress();

    QuestData ToData() const { return QuestData(Quest ? Quest->Name.Key : std::string(), Count); }
};

}  // namespace game
