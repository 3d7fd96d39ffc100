/*
 * Counts a quest's occurrences up to its required amount and raises the completion event on the
 * one that reaches it.
 */
#include "game/progression/quest_progress.h"

#include "game/core/events/progression_events.h"
#include "game/core/game.h"
#include "game/core/game_events.h"
#include "game/persistence/profile_manager.h"

namespace game {

void QuestProgress::AddProgress() {
    if (!Quest || Count >= Quest->RequiredAmount) return;
    if (++Count < Quest->RequiredAmount) return;
    const ProfileManager* profile = Game::Profile();
    // Set before the event, so its handlers can already read it.
    CompletionTime = profile ? profile->TotalTime() : 0;
    GameEvents::Raise(QuestCompletedEvent(this));
}

}  // namespace game
