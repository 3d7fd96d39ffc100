#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// Writes the log of each played run.
class LogManager : public Manager {
public:
    void Install() override {}  // filled in by the session log

    template <class V>
    void Visit(V&) {}
};

inline LogManager* Game::Log() {
    return Get<LogManager>();
}

}  // namespace game
