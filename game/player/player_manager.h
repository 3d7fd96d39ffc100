#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// The run's player: its character, currencies, revivals and equipment.
class PlayerManager : public Manager {
public:
    void Install() override {}  // filled in by the player subsystem

    template <class V>
    void Visit(V&) {}
};

inline PlayerManager* Game::Player() {
    return Get<PlayerManager>();
}

}  // namespace game
