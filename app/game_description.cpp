/*
 * Builds the one value through which the engine's shell drives the game: some fixed names plus
 * callbacks the shell calls later. The flag callback binds command-line options to static
 * variables, and the later callbacks read those variables to reload tables, refuse bad launch
 * choices, or attach a summary writer and a built-in player. DescribeGame returns before a flag
 * has been parsed, so a flag's value may be read only inside a callback.
 */
#include "app/game_description.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "engine/core/world.h"
#include "engine/platform/preference_store.h"

#include "game/core/launch_options.h"
#include "game/core/register_game_types.h"
#include "game/core/tables/reload_tables.h"
#include "game/persistence/profile_manager.h"
#include "game/persistence/save_storage.h"
#include "game/persistence/session_manager.h"
#include "game/run/autoplay/autoplayer.h"
#include "game/run/run_start.h"
#include "game/run/run_summary.h"
#include "vell/analytics/crash_reporter/crash_handler.h"
#include "vell/tools/player_prefs.h"

engine::GameDescription DescribeGame() {
    // Static because the callbacks outlive this call: the parser writes the flag through a
    // reference and beforeRun reads it later.
    static bool reloadTables = false;
    engine::GameDescription game;
    game.title = "Vell";
    game.dataFolder = "vell-game";
    game.bootScene = "S_Boot";
    game.registerTypes = [] { game::RegisterGameTypes(); };
    // The preferences live as long as the program: vell's tools read them to the end.
    static std::unique_ptr<engine::PreferenceStore> preferences;
    // The preference store is built over the storage before its address is handed on, and both
    // addresses are kept, so the storage has to outlive their use.
    game.useStorage = [](engine::Storage& storage) {
        game::SaveStorage::Set(&storage);
        preferences = std::make_unique<engine::PreferenceStore>(storage);
        vell::PlayerPrefs::Use(preferences.get());
        vell::CrashHandler::Install(storage.Directory());
    };
    game.addFlags = [](CLI::App& cli) {
        cli.add_flag("--reload-tables", reloadTables,
                     "Regather the data tables' rows from their content folders, then exit");
        // Kept so that --resume can name it below: giving both flags is a parse error.
        CLI::Option* newRun =
            cli.add_flag("--new-run", game::LaunchOptions::NewRun,
                         "Accept the terms if asked, turn down an interrupted run and press play "
                         "on the main menu");
        cli.add_flag("--resume", game::LaunchOptions::Resume,
                     "Go on with the interrupted run; without one, say why and exit with 2")
            ->excludes(newRun);
        cli.add_flag("--autoplay", game::LaunchOptions::Autoplay,
                     "A built-in player plays; the exit code is 0 on victory, 1 on defeat, 3 when "
                     "--frames or --seconds stop it first");
        cli.add_flag("--to-menu", game::LaunchOptions::ToMenu,
                     "With --autoplay: once the run has ended (its summary and state hash "
                     "printed), go back to the menu, then exit with the run's code");
        cli.add_option("--practice", game::LaunchOptions::Practice,
                       "Past the terms, go to this training ground instead of the main menu");
        cli.add_option("--difficulty", game::LaunchOptions::Difficulty,
                       "Difficulty of the new run, by name (default: the easiest enabled one)");
        cli.add_option("--character", game::LaunchOptions::Character,
                       "Playable character of the new run, by name (default: the profile's)");
        cli.add_option("--summary", game::LaunchOptions::Summary,
                       "Write the run's summary as JSON to this file when the program ends");
        cli.add_option("--launch-url", game::LaunchOptions::LaunchUrl,
                       "The app link that opened the game, as a phone would pass it")
            ->check(game::LaunchOptions::CheckLaunchUrl);
    };
    // These repeat two flag names from above without their dashes, so a renamed flag has to change
    // in both places.
    game.runFlags = {"reload-tables", "summary"};
    game.replaySaves = {std::string(game::ProfileManager::PROFILE_SAVE_FILE),
                        std::string(game::SessionManager::SESSION_SAVE_FILE)};
    // Returns -1 when no reload was asked for, otherwise the exit code of the reload: success only
    // if it gathered no errors.
    game.beforeRun = [](const engine::AppOptions& options) -> int {
        // A replay is no player's run: nothing of it is uploaded.
        if (options.replayed) game::LaunchOptions::Offline = true;
        if (!reloadTables) return -1;
        return game::ReloadTables(options.content).Errors.Empty() ? engine::kExitSuccess
                                                                  : engine::kExitFailure;
    };
    // The first problem found is the answer, in the order difficulty, character, practice; an
    // empty string means there is none.
    game.checkFlags = [] {
        if (std::string problem = game::LaunchDifficultyProblem(); !problem.empty()) return problem;
        if (std::string problem = game::LaunchCharacterProblem(); !problem.empty()) return problem;
        return game::LaunchPracticeProblem();
    };
    game.beforeFirstScene = [](engine::World& world) {
        // The summary is attached ahead of the autoplay test, whose early return would otherwise
        // drop it for runs played by hand.
        if (!game::LaunchOptions::Summary.empty())
            game::RunSummary::AttachTo(world, game::LaunchOptions::Summary);
        if (!game::LaunchOptions::Autoplay) return;
        // A built-in player's run is no player's: nothing of it is uploaded.
        game::LaunchOptions::Offline = true;
        game::Autoplayer::AttachTo(world);
    };
    // A callback rather than a plain value, since Autoplay gets its value only when the flags are
    // parsed.
    game.givesVerdict = [] { return game::LaunchOptions::Autoplay; };
    return game;
}
