#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// Walks the run through its stages and loads their scenes.
class StageManager : public Manager {
public:
    void Install() override {}  // filled in by the stage sequence

    template <class V>
    void Visit(V&) {}
};

inline StageManager* Game::Stage() {
    return Get<StageManager>();
}

}  // namespace game
