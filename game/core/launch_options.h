#pragma once

#include <string>

namespace game {

// What the command line asks of the game itself.
struct LaunchOptions {
    // Accept the terms if they are asked for and press play on the main menu, both with taps
    // through the interface, as a player would.
    static inline bool NewRun = false;
    // The difficulty of a new run, by asset name or name key; empty: the usual choice.
    static inline std::string Difficulty;
    // A built-in player plays the run.
    static inline bool Autoplay = false;
    // A training ground the game goes to instead of the main menu, once the terms are accepted:
    // the player's character in that scene, with no run around it.
    static inline std::string Practice;
};

}  // namespace game
