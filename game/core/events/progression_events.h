/*
 * Tells listeners that a quest is complete, pointing to its progress without owning it.
 */
#pragma once

#include "game/core/game_event.h"

namespace game {

struct QuestProgress;

struct QuestCompletedEvent : GameEvent {
    explicit QuestCompletedEvent(QuestProgress* progress) : Progress(progress) {}
    QuestProgress* Progress;
};

}  // namespace game
