#pragma once

#include <string>

#include "game/core/game_event.h"

namespace vell {
class AnalyticsAttributionData;
}

namespace game {

// Raised by the game root once every manager has been installed.
struct GameInstalledEvent : GameEvent {};

struct ApplicationFocusEvent : GameEvent {
    explicit ApplicationFocusEvent(bool focused) : Focused(focused) {}
    bool Focused;
};

// Only on a real change of the pause state.
struct GamePauseEvent : GameEvent {
    explicit GamePauseEvent(bool paused) : Paused(paused) {}
    bool Paused;
};

// Once per second of scaled game time.
struct SecondTickEvent : GameEvent {};

// First launch only: the store that installed the game.
struct InstallSourceEvent : GameEvent {
    explicit InstallSourceEvent(std::string installerName)
        : InstallerName(std::move(installerName)) {}
    std::string InstallerName;
};

struct AttributionReceivedEvent : GameEvent {
    explicit AttributionReceivedEvent(vell::AnalyticsAttributionData* data) : Data(data) {}
    vell::AnalyticsAttributionData* Data;
};

}  // namespace game
