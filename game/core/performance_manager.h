#pragma once

#include "game/core/manager.h"

namespace game {

// Holds the place of the performance settings in the manager list; it sets nothing up.
class PerformanceManager : public Manager {
public:
    void Install() override {}

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
