#pragma once

#include "game/core/game_event.h"

namespace game {

class QuestProgress;

struct QuestCompletedEvent : GameEvent {
    explicit QuestCompletedEvent(QuestProgress* progress) : Progress(progress) {}
    QuestProgress* Progress;
};

}  // namespace game
