#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// Turns touches into the player's movement, aiming and gestures.
class InputManager : public Manager {
public:
    void Install() override {}  // filled in by touch input

    template <class V>
    void Visit(V&) {}
};

inline InputManager* Game::Input() {
    return Get<InputManager>();
}

}  // namespace game
