#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

struct Replay;

// What the command line asks of a run.
struct AppOptions {
    bool headless = false;
    std::filesystem::path dataDir;  // empty: the user's data directory
    std::filesystem::path content;  // empty: found as LocateContent says
    uint64_t seed = 0;
    std::optional<uint64_t> frames;
    std::optional<double> seconds;  // of real (unscaled) game time, so a paused game still ends
    int frameRate = 60;             // headless: frames per second of the manual clock
    // In a window, frames run on the manual clock, kFastFrames of them per frame shown.
    bool fast = false;
    static constexpr int kFastFrames = 32;
    double jitter = 0;  // headless: each frame's length varies by up to this fraction of it
    Severity logLevel = Severity::Warning;
    bool validateContent = false;
    bool stateHash = false;
    std::string scene;  // empty: the game's boot scene
    // Writes the frame at that much game time (default: the first one after the first scene
    // loaded) to a PNG and exits; needs a window.
    std::filesystem::path screenshot;
    std::optional<double> screenshotAt;
    // Where this run's replay goes (empty: the data directory's rotated "Run.replay").
    std::filesystem::path record;
    bool noRecord = false;
    // A recorded run to play instead of the player's input; read while parsing, which also takes
    // the recorded run's seed, scene and game flags.
    std::filesystem::path replay;
    std::shared_ptr<const Replay> replayed;
    // The flags of this command line that shape the simulation (the seed, the scene, the game's
    // own), as given: what a recording keeps of it.
    std::vector<std::string> simulationArguments;
};

}  // namespace engine
