#pragma once

namespace game {

// What the command line asks of the game itself.
struct LaunchOptions {
    // Accept the terms if they are asked for and press play on the main menu, both with taps
    // through the interface, as a player would.
    static inline bool NewRun = false;
};

}  // namespace game
