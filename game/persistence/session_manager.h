#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// Owns the checkpoint of the run in progress.
class SessionManager : public Manager {
public:
    void Install() override {}  // filled in by the run checkpoint

    template <class V>
    void Visit(V&) {}
};

inline SessionManager* Game::Session() {
    return Get<SessionManager>();
}

}  // namespace game
