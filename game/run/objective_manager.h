#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// Tracks the goals of the current stage.
class ObjectiveManager : public Manager {
public:
    void Install() override {}  // filled in by stage objectives

    template <class V>
    void Visit(V&) {}
};

inline ObjectiveManager* Game::Objective() {
    return Get<ObjectiveManager>();
}

}  // namespace game
