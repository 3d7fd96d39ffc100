#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/command_line.h"
#include "engine/app/options.h"

namespace CLI {
class App;
}

namespace engine {

class Storage;
class World;

// What a game tells the shell about itself.
struct GameDescription {
    std::string title;
    std::string dataFolder;  // the game's own folder in the user's data directory
    std::string bootScene;
    std::function<void()> registerTypes;
    // Called once the data directory is known, before any scene loads.
    std::function<void(Storage&)> useStorage;
    // Extra command-line flags, and a hook that may handle the run itself (a tool mode): it
    // returns an exit code to end there, or -1 to go on with the game.
    std::function<void(CLI::App&)> addFlags;
    std::function<int(const AppOptions&)> beforeRun;
    // Called in the new world once the content is loaded, before the first scene: what the game
    // adds to a run from the command line (a built-in player).
    std::function<void(World&)> beforeFirstScene;
    // Once the content has loaded: what is wrong with the game's own flags (a name that names
    // nothing), or empty. A problem ends the program with kExitBadArguments.
    std::function<std::string()> checkFlags;
    // Whether this run ends with the game's verdict (RequestExit 0 or 1, as a built-in player
    // gives). Stopped before it by --frames, --seconds or a signal, it exits kExitStoppedByLimit.
    std::function<bool()> givesVerdict;
    // The saves a run starts from, by file name in the data directory: a recording carries those
    // that are there, and its replay starts from them (never from the player's own).
    std::vector<std::string> replaySaves;
    // The game's own flags (without their dashes) that say what the program does around a run,
    // not what the run is (where to write its summary): a recording leaves them out, and a
    // replay may be given them.
    std::vector<std::string> runFlags;
};

// The application shell: parses the command line, opens a window (or runs headless), loads the
// content and the boot scene and drives the frame loop until asked to stop.
class Application {
public:
    static int Main(int argc, char** argv, const GameDescription& game);
    static int Run(const AppOptions& options, const GameDescription& game);
    // Asks the running loop to end after the current frame (signals, the window closing).
    static void RequestQuit();
    // The same, with the exit code the program ends with (the game's own verdict on its run).
    static void RequestExit(int code);
};

}  // namespace engine
