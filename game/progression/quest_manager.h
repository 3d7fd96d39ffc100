#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "game/core/event_subscriptions.h"
#include "game/core/game.h"
#include "game/core/manager.h"
#include "game/progression/quest.h"
#include "game/progression/quest_enums.h"
#include "game/progression/quest_progress.h"
#include "game/progression/session_log_kind.h"

namespace game {

class Character;
class QuestSequenceTarget;
struct CharacterDamagedEvent;
struct CharacterDiedEvent;
struct CharacterKilledEvent;
struct CharacterRevivedEvent;
struct CriticalHitEvent;
struct CurrencyChangedEvent;
struct DashEndedEvent;
struct DifficultyChangedEvent;
struct LastStageCompletedEvent;
struct PlayerDefeatedEvent;
struct PlayerItemEquippedEvent;
struct PlayerLoadedEvent;
struct PlayerUnloadedEvent;
struct QuestCompletedEvent;
struct SceneLoadingEvent;
struct SecondTickEvent;
struct SkillUsedEvent;
struct StageLoadedEvent;
struct StatusAppliedEvent;
struct TalentLearnedEvent;
struct TalentUnlearnedEvent;
struct TalentsResetEvent;
struct WindowClosedEvent;
struct WindowOpenedEvent;

// Keeps the lifetime statistics and the quest context from the game's events, counts every quest
// whose occurrence happens while its conditions hold, pays the rewards of a completed one, runs
// the guided sequences that quests carry (one at a time, in the order queued) and writes the
// session log. Other parts ask RequirementsMet whether content is unlocked.
class QuestManager : public Manager {
public:
    static constexpr size_t CONTEXT_SIZE = 24;

    void Install() override;

    int Count() const { return static_cast<int>(_quests.size()); }
    int CompletedCount() const;
    // One record per quest of the table; the list never changes after install.
    std::vector<QuestProgress>& Quests() { return _quests; }
    const std::vector<QuestProgress>& Quests() const { return _quests; }

    // --- The context.
    void WriteContext(QuestContext key, std::string value);
    const std::string& ReadContext(QuestContext key) const;
    // By the key's name; empty for a name that is no key.
    const std::string& ReadContext(std::string_view name) const;

    // --- Conditions and completion.
    bool CheckConditions(const std::vector<QuestCondition>& conditions) const;
    bool CheckQuestConditions(const Quest& quest) const {
        return CheckConditions(quest.Conditions);
    }
    bool IsCompleted(const Quest* quest) const;
    // Every quest complete (an empty list is); with notify, the first one missing says what it
    // takes. Without a quest manager no quest is complete.
    static bool RequirementsMet(const std::vector<engine::Ref<Quest>>& quests, bool notify);
    void ProcessEvent(QuestEvent type);
    void Save();

    // --- Guided sequences.
    const std::vector<engine::Ref<QuestSequenceTarget>>& SequenceTargets() const;
    const std::vector<QuestProgress*>& SequencesQueue() const { return _sequencesQueue; }
    QuestProgress* CurrentSequence() const { return _currentSequence; }
    // The step the running sequence is at, or null.
    const QuestSequenceStep* CurrentStep() const;
    void StopQuestSequence(QuestProgress* record);
    void ClearAllQuestSequences();
    static void AddQuestSequenceTarget(QuestSequenceTarget& target);
    static void RemoveQuestSequenceTarget(QuestSequenceTarget& target);
    QuestSequenceTarget* FindTarget(std::string_view id) const;

    template <class V>
    void Visit(V&) {}

private:
    bool Holds(const QuestCondition& condition) const;
    bool IsPlayer(const Character* character) const;
    void WriteNumber(QuestContext key, double value);
    void WriteLog(const std::string& text, SessionLogKind kind);
    void QueueSequence(QuestProgress& record);
    void StartSequence();
    void EndSequence();
    engine::Routine SequenceRoutine(QuestProgress* record);
    // Waits one pass of the interface: a fixed step while time runs, else a frame.
    static engine::Routine NextPass();

    void OnCharacterKilled(const CharacterKilledEvent& e);
    void OnCharacterDied(const CharacterDiedEvent& e);
    void OnCharacterRevived(const CharacterRevivedEvent& e);
    void OnDashEnded(const DashEndedEvent& e);
    void OnCriticalHit(const CriticalHitEvent& e);
    void OnStatusApplied(const StatusAppliedEvent& e);
    void OnCharacterDamaged(const CharacterDamagedEvent& e);
    void OnSkillUsed(const SkillUsedEvent& e);
    void OnItemEquipped(const PlayerItemEquippedEvent& e);
    void OnCurrencyChanged(const CurrencyChangedEvent& e);
    void OnStageLoaded(const StageLoadedEvent& e);
    void OnLastStageCompleted(const LastStageCompletedEvent& e);
    void OnPlayerDefeated(const PlayerDefeatedEvent& e);
    void OnDifficultyChanged(const DifficultyChangedEvent& e);
    void OnTalentLearned(const TalentLearnedEvent& e);
    void OnTalentUnlearned(const TalentUnlearnedEvent& e);
    void OnTalentsReset(const TalentsResetEvent& e);
    void OnWindowOpened(const WindowOpenedEvent& e);
    void OnWindowClosed(const WindowClosedEvent& e);
    void OnSecondTick(const SecondTickEvent& e);
    void OnPlayerLoaded(const PlayerLoadedEvent& e);
    void OnPlayerUnloaded(const PlayerUnloadedEvent& e);
    void OnQuestCompleted(const QuestCompletedEvent& e);
    void OnSceneLoading(const SceneLoadingEvent& e);
    void WriteTalentContext();

    std::vector<QuestProgress> _quests;
    std::array<std::string, CONTEXT_SIZE> _context;
    std::vector<QuestProgress*> _sequencesQueue;
    QuestProgress* _currentSequence = nullptr;
    int _currentStep = -1;
    engine::RoutineHandle _sequence;
    bool _stopped = false;
    EventSubscriptions _listeners;
};

inline QuestManager* Game::Quest() {
    return Get<QuestManager>();
}

}  // namespace game
