#pragma once

#include "game/core/manager.h"

namespace game {

// Keeps the navigation agents of the enemies.
class NavigationAgentManager : public Manager {
public:
    void Install() override {}  // filled in by the enemy AI

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
