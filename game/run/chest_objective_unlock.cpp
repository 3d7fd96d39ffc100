/*
 * Listens for objective progress between Awake and OnDestroy, and unlocks the referenced chest
 * when a reported objective is complete.
 */
#include "game/run/chest_objective_unlock.h"

#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/run/objective.h"

namespace game {

void ChestObjectiveUnlock::Awake() {
    GameEvents::Subscribe<ObjectiveProgressEvent>(this, &ChestObjectiveUnlock::OnObjectiveProgress);
}

void ChestObjectiveUnlock::OnDestroy() {
    GameEvents::Unsubscribe<ObjectiveProgressEvent>(this,
                                                    &ChestObjectiveUnlock::OnObjectiveProgress);
}

void ChestObjectiveUnlock::OnObjectiveProgress(const ObjectiveProgressEvent& e) {
    // Progress is also raised for partial counts, so completion is tested here. An unset chest
    // reference is simply skipped.
    if (e.Objective && e.Objective->Completed())
        if (Chest* chest = _chest.Get()) chest->SetLocked(false);
}

}  // namespace game
