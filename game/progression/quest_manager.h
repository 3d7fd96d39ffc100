#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// Counts the lifetime statistics and the progress of quests.
class QuestManager : public Manager {
public:
    void Install() override {}  // filled in by quests

    template <class V>
    void Visit(V&) {}
};

inline QuestManager* Game::Quest() {
    return Get<QuestManager>();
}

}  // namespace game
