#pragma once

#include <optional>

#include "engine/app/options.h"

namespace engine {

struct GameDescription;

// How the executable ends.
enum ExitCode : int {
    kExitSuccess = 0,  // the run ended as asked; with a verdict (see GameDescription), a victory
    kExitFailure = 1,  // the game's own verdict of failure (a defeat), or content with problems
    kExitBadArguments = 2,    // the command line asks for what cannot be: nothing ran
    kExitStoppedByLimit = 3,  // --frames, --seconds or a signal ended a run before its verdict
    kExitLoadFailed = 4,      // the content, a scene or a template failed to load
    kExitError = 5,           // an error stopped the run (a failed frame, an unwritten screenshot)
    kExitReplayDiffers = 6,   // a replay's state differed from its recording's
};

// Reads the command line into options. nullopt: go on and run. Otherwise the program ends at once
// with that code: 0 after --help, kExitBadArguments (with the reason printed) when a flag or its
// value is refused. Numbers are read strictly: no sign where none belongs, no wrapping, nothing
// that is not a finite number. With --replay the file is read here (refused as a bad argument
// when it cannot be replayed), and its recorded flags are read as if they had been given.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, const GameDescription& game,
                                    AppOptions& options);

}  // namespace engine
