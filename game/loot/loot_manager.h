#pragma once

#include "engine/core/math.h"
#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

class DropTable;

// Drops loot from dying characters and makes items from templates.
class LootManager : public Manager {
public:
    void Install() override {}  // filled in by the loot subsystem

    // Throws what the table rolls around the point.
    void Drop(engine::Vec3 point, const DropTable& table);

    template <class V>
    void Visit(V&) {}
};

inline LootManager* Game::Loot() {
    return Get<LootManager>();
}

}  // namespace game
