#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// Drops loot from dying characters and makes items from templates.
class LootManager : public Manager {
public:
    void Install() override {}  // filled in by the loot subsystem

    template <class V>
    void Visit(V&) {}
};

inline LootManager* Game::Loot() {
    return Get<LootManager>();
}

}  // namespace game
