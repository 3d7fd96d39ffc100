/*
 * Turns quest completions and player unloads into analytics events, and keeps the user id, player
 * level and active quest list as user properties. Both handlers are bound to the game event bus by
 * SubscribeForEvents and first refresh a property, then track their event. Level and quest data
 * are read from AnalyticsQuests::Current at the moment of need, so nothing is cached here. While
 * that has no quest records, the level and quest properties keep their last values.
 */
#include "game/analytics/game_analytics_processor.h"

#include "game/analytics/analytics_quests.h"
#include "game/analytics/device_user_id.h"
#include "game/combat/character.h"
#include "game/core/events/player_events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game.h"
#include "game/persistence/profile_manager.h"
#include "game/player/player_manager.h"
#include "vell/analytics/analytics_names.h"

namespace game {
namespace {

// The quest context keys read here.
constexpr const char* kPlayerLevel = "PlayerLevel";
constexpr const char* kDifficultyName = "DifficultyName";
constexpr const char* kStageName = "StageName";

std::string CharacterName(const PlayerManager* player) {
    // Without a player the name is empty; the profile is not asked.
    if (!player) return {};
    if (const Character* character = player->Character()) return character->Name;
    // The character is gone by the time the unload is told: the one chosen in the profile is the
    // one that ran.
    if (const ProfileManager* profile = Game::Profile()) return profile->PlayableCharacter().Name;
    return {};
}

}  // namespace

void GameAnalyticsProcessor::CollectAllUserProperties() {
    UserProperties->SetProperty(UniqId, DeviceUserId::Get(), false);
    UpdatePlayerLevel();
    UpdateActiveQuests();
}

void GameAnalyticsProcessor::SubscribeForEvents() {
    _subscriptions.Add(this, &GameAnalyticsProcessor::OnQuestCompleted);
    _subscriptions.Add(this, &GameAnalyticsProcessor::OnPlayerUnloaded);
}

void GameAnalyticsProcessor::UpdatePlayerLevel() {
    const AnalyticsQuests& quests = AnalyticsQuests::Current();
    if (!quests.Quests()) return;
    UserProperties->SetProperty(vell::AnalyticsPropertyName::PlayerLevel,
                                quests.ReadContext(kPlayerLevel), false);
}

void GameAnalyticsProcessor::UpdateActiveQuests() {
    const std::vector<QuestProgress>* records = AnalyticsQuests::Current().Quests();
    if (!records) return;
    std::string active;
    for (const QuestProgress& record : *records) {
        const Quest* quest = record.Quest.Get();
        // A record counts as finished when its count equals the required amount: 3 of 5 is listed,
        // 5 of 5 is not. A record whose quest does not resolve is passed over.
        if (!quest || record.Count == quest->RequiredAmount) continue;
        active += quest->Name.Key + ", ";
    }
    // Each key is followed by a separator, so keys A and B give "A, B, ". With nothing active the
    // empty string replaces the earlier list.
    UserProperties->SetProperty(ActiveQuests, active, false);
}

void GameAnalyticsProcessor::OnQuestCompleted(const QuestCompletedEvent& e) {
    UpdateActiveQuests();
    // The event is tracked even without progress or a quest, with an empty name or a zero time in
    // their place.
    const QuestProgress* progress = e.Progress;
    const Quest* quest = progress ? progress->Quest.Get() : nullptr;
    const vell::AnalyticsMap properties{{"Quest", quest ? quest->Name.Key : std::string()},
                                        {"TimeSpent", progress ? progress->CompletionTime : 0.0f}};
    TrackEvent(vell::AnalyticsEventName::QuestCompleted, &properties, true);
}

void GameAnalyticsProcessor::OnPlayerUnloaded(const PlayerUnloadedEvent& e) {
    UpdatePlayerLevel();
    const AnalyticsQuests& quests = AnalyticsQuests::Current();
    // Without quest records there is no level, difficulty or stage to read, so no session end is
    // tracked.
    if (!quests.Quests()) return;
    const vell::AnalyticsMap properties{{"Character", CharacterName(e.Player)},
                                        {"Level", quests.ReadContext(kPlayerLevel)},
                                        {"Difficulty", quests.ReadContext(kDifficultyName)},
                                        {"StageName", quests.ReadContext(kStageName)},
                                        {"SessionTime", e.Player ? e.Player->SessionTime() : 0.0f}};
    TrackEvent(SessionEnd, &properties, true);
}

}  // namespace game
