#pragma once

#include "game/core/manager.h"

namespace game {

// Shows the floating damage numbers over characters.
class FloatingTextManager : public Manager {
public:
    void Install() override {}  // filled in by the damage numbers

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
