#pragma once

#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

// The language in use and the translation of localisation keys.
class LocalizationManager : public Manager {
public:
    void Install() override {}  // filled in by localisation

    template <class V>
    void Visit(V&) {}
};

inline LocalizationManager* Game::Localization() {
    return Get<LocalizationManager>();
}

}  // namespace game
