#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/progression/quest_progress.h"

namespace game {

// What the game's analytics reads of the quests: the quest records and the quest context. By
// default the quest manager's; tests hand in their own.
class AnalyticsQuests {
public:
    virtual ~AnalyticsQuests() = default;
    // Null while no quest manager exists.
    virtual const std::vector<QuestProgress>* Quests() const = 0;
    // The context value of the key named so; empty when there is none.
    virtual std::string ReadContext(std::string_view key) const = 0;

    // Not owned; null goes back to the quest manager's.
    static void Use(const AnalyticsQuests* quests);
    static const AnalyticsQuests& Current();
};

}  // namespace game
