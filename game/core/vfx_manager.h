#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// Plays the named visual effects from pools.
class VFXManager : public Manager {
public:
    void Install() override {}  // filled in with the effects that play through it

    template <class V>
    void Visit(V&) {}
};

inline VFXManager* Game::VFX() {
    return Get<VFXManager>();
}

}  // namespace game
