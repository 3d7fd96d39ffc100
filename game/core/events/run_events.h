/*
 * Records that announce the course of a run: trigger entries, stage and scene loading, the chosen
 * difficulty and the life of stage objectives. Stage records point to a Stage, while scene records
 * carry the scene's name as text. ExtendedComponent listens to the loading and loaded records of a
 * stage: it parks its pooled copies on the first and releases them on the second, so they must be
 * raised in that order. None of the records owns what it points to.
 */
#pragma once

#include <span>
#include <string>

#include "game/core/game_event.h"

namespace game {

class Character;
class PlayerTrigger;
class StageController;
struct Stage;
class Difficulty;
class Objective;

// --- Stages and scenes.

struct PlayerTriggerEnteredEvent : GameEvent {
    PlayerTriggerEnteredEvent(PlayerTrigger* trigger, game::Character* character)
        : Trigger(trigger), Character(character) {}
    PlayerTrigger* Trigger;
    // Qualified because the member takes the class's own name; the other records here do the same.
    game::Character* Character;
};

struct StageControllerCreatedEvent : GameEvent {
    explicit StageControllerCreatedEvent(StageController* controller) : Controller(controller) {}
    StageController* Controller;
};

struct NextStageEvent : GameEvent {
    explicit NextStageEvent(game::Stage* stage) : Stage(stage) {}
    game::Stage* Stage;
};

struct StageLoadingEvent : GameEvent {
    explicit StageLoadingEvent(game::Stage* stage) : Stage(stage) {}
    game::Stage* Stage;
};

struct StageLoadedEvent : GameEvent {
    explicit StageLoadedEvent(game::Stage* stage) : Stage(stage) {}
    game::Stage* Stage;
};

struct SceneLoadingEvent : GameEvent {
    // Taken by value and moved in, so the event keeps its own text and does not depend on the
    // caller's string.
    explicit SceneLoadingEvent(std::string sceneName) : SceneName(std::move(sceneName)) {}
    std::string SceneName;
};

struct SceneLoadedEvent : GameEvent {
    explicit SceneLoadedEvent(std::string sceneName) : SceneName(std::move(sceneName)) {}
    std::string SceneName;
};

struct DifficultyChangedEvent : GameEvent {
    explicit DifficultyChangedEvent(game::Difficulty* difficulty) : Difficulty(difficulty) {}
    game::Difficulty* Difficulty;
};

// --- Stage objectives.

struct ObjectiveTrackedEvent : GameEvent {
    explicit ObjectiveTrackedEvent(game::Objective* objective) : Objective(objective) {}
    game::Objective* Objective;
};

// A view of the tracked list for the length of the delivery; copy it to keep it.
struct ObjectiveListChangedEvent : GameEvent {
    explicit ObjectiveListChangedEvent(std::span<game::Objective* const> objectives)
        : Objectives(objectives) {}
    std::span<game::Objective* const> Objectives;
};

struct ObjectiveProgressEvent : GameEvent {
    explicit ObjectiveProgressEvent(game::Objective* objective) : Objective(objective) {}
    game::Objective* Objective;
};

struct ObjectiveCompletedEvent : GameEvent {
    explicit ObjectiveCompletedEvent(game::Objective* objective) : Objective(objective) {}
    game::Objective* Objective;
};

struct ObjectiveDisposedEvent : GameEvent {
    explicit ObjectiveDisposedEvent(game::Objective* objective) : Objective(objective) {}
    game::Objective* Objective;
};

}  // namespace game
