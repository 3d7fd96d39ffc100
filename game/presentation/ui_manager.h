#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// Opens and closes the game's windows, dialogues and notifications.
class UIManager : public Manager {
public:
    void Install() override {}  // filled in by the window system

    template <class V>
    void Visit(V&) {}
};

inline UIManager* Game::UI() {
    return Get<UIManager>();
}

}  // namespace game
