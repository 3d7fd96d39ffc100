#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// Plays the game's sounds and music and sets the mixer levels.
class AudioManager : public Manager {
public:
    void Install() override {}  // filled in by the audio subsystem

    template <class V>
    void Visit(V&) {}
};

inline AudioManager* Game::Audio() {
    return Get<AudioManager>();
}

}  // namespace game
