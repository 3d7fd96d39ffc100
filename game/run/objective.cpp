/*
 * Runs the goals of a stage from progress to completion. Reach goals are polled in Tick, while
 * kill goals listen for death events from construction on. Both report through Advance, which
 * raises progress, then completion, then calls Finish to drop listeners and announce disposal.
 */
#include "game/run/objective.h"

#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"

namespace game {

Objective::Objective(std::string info, int requiredAmount)
    : Info(std::move(info)), RequiredAmount(requiredAmount) {}

Objective::~Objective() = default;

void Objective::Finish() {
    // Listeners are dropped before the event goes out, so a finished objective no longer reacts to
    // deaths.
    Release();
    GameEvents::Raise(ObjectiveDisposedEvent(this));
}

void Objective::Advance(int amount) {
    // Stored before the event is raised, so listeners already read the new count.
    CurrentAmount = amount;
    GameEvents::Raise(ObjectiveProgressEvent(this));
    if (!Completed()) return;
    GameEvents::Raise(ObjectiveCompletedEvent(this));
    Finish();
}

ReachObjective::ReachObjective(Character* character, engine::Vec3 position, float radius)
    : Objective("@OBJ_GOTO", 1), _character(character), _radius(radius) {
    Position = position;
}

void ReachObjective::Tick() {
    const Character* character = _character.Get();
    // Without a character the last measured distance stays.
    if (!character) return;
    _distance = glm::length(character->BodySocket() - Position);
    if (_distance < _radius) Advance(RequiredAmount);
}

KillEnemiesObjective::KillEnemiesObjective(int count) : Objective("@OBJ_KILLENEMIES", count) {
    GameEvents::Subscribe<CharacterDiedEvent>(this, &KillEnemiesObjective::OnCharacterDied);
    _subscribed = true;
}

KillEnemiesObjective::~KillEnemiesObjective() {
    // Covers an objective destroyed before it finished; after Finish the flag makes this call do
    // nothing.
    KillEnemiesObjective::Release();
}

void KillEnemiesObjective::Release() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::Unsubscribe<CharacterDiedEvent>(this, &KillEnemiesObjective::OnCharacterDied);
}

void KillEnemiesObjective::OnCharacterDied(const CharacterDiedEvent& e) {
    // Completed compares for equality, so counting on from 3 of 3 to 4 would make the goal
    // incomplete again; this test stops that.
    if (Completed() || !e.Character || e.Character->CharacterOwner != CharacterOwner::Enemy) return;
    Advance(CurrentAmount + 1);
}

KillBossObjective::KillBossObjective(Character* target)
    : Objective("@OBJ_KILLBOSS", 1), _target(target) {
    GameEvents::Subscribe<CharacterDiedEvent>(this, &KillBossObjective::OnCharacterDied);
    _subscribed = true;
}

KillBossObjective::~KillBossObjective() {
    KillBossObjective::Release();
}

void KillBossObjective::Release() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::Unsubscribe<CharacterDiedEvent>(this, &KillBossObjective::OnCharacterDied);
}

void KillBossObjective::OnCharacterDied(const CharacterDiedEvent& e) {
    // The null test keeps an event without a character from matching an empty target.
    if (Completed() || !e.Character || e.Character != _target.Get()) return;
    Advance(RequiredAmount);
}

}  // namespace game
