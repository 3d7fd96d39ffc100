#pragma once

#include "game/core/event_subscriptions.h"
#include "vell/analytics/analytics_processor.h"

namespace game {

struct PlayerUnloadedEvent;
struct QuestCompletedEvent;

// The game's happenings as analytics: the player's id, level and active quests as user
// properties, and the "QuestCompleted" and "SessionEnd" events, from the game event bus.
class GameAnalyticsProcessor final : public vell::AnalyticsProcessor {
public:
    static constexpr const char* UniqId = "UniqId";
    static constexpr const char* ActiveQuests = "ActiveQuests";
    static constexpr const char* SessionEnd = "SessionEnd";

    void CollectAllUserProperties() override;
    void SubscribeForEvents() override;
    void AppendPropertiesToInstallEvent(vell::AnalyticsMap&) override {}

    void OnQuestCompleted(const QuestCompletedEvent& e);
    void OnPlayerUnloaded(const PlayerUnloadedEvent& e);

private:
    void UpdatePlayerLevel();
    void UpdateActiveQuests();

    EventSubscriptions _subscriptions;
};

}  // namespace game
