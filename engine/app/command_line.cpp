/*
 * Turns argv into AppOptions with CLI11 and then applies checks of its own. Parse registers the
 * flags, lets the library split the words, converts the strict numbers from their text, checks
 * paths and finally lists the flags that shape the simulation. When a replay is named, the first
 * pass hands over to ParseReplay, which reads the file, puts its recorded flags in front of the
 * given ones and runs Parse a second time from fresh options. An empty result means go on; a value
 * is the exit code, with the reason already printed.
 */
#include "engine/app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/app/application.h"
#include "engine/app/replay_file.h"
#include "engine/core/excerpt.h"

namespace engine {
namespace {

// A flag's value as given, and whether it was given at all.
struct Given {
    // Kept as text so that Whole or Finite judges the number, not the library's own conversion.
    std::string text;
    // Points into the CLI::App that made it, so a Given must not be asked after that App is gone.
    CLI::Option* option = nullptr;
    bool Present() const { return option && option->count() > 0; }
};

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Takes digits alone, so "-1", "+1" and " 1" are refused. A value past 64 bits, such as
// 18446744073709551616, makes from_chars report out of range instead of wrapping to 0.
std::optional<uint64_t> Whole(std::string_view text) {
    uint64_t value = 0;
    if (!AllDigits(text)) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// from_chars also reads "inf" and "nan", hence the isfinite test; comparing end with the text's
// end refuses a leftover tail, as in "1.5s".
std::optional<double> Finite(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Gives back the exit code so that a caller can print and leave in one return statement.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "error: %s\nRun with --help for more information.\n", message.c_str());
    return kExitBadArguments;
}

std::string Quoted(const std::string& text) {
    return fmt::format("'{}'", Excerpt(text));
}

// Flags that say how this process runs rather than what the simulation does: a recording keeps
// none of them, and a replay takes them from its own command line.
constexpr std::string_view kRunFlags[] = {
    "help",       "headless",      "data-dir",         "content",    "frames", "seconds",
    "frame-rate", "jitter",        "log-level",        "state-hash", "record", "replay",
    "screenshot", "screenshot-at", "validate-content", "no-record",
};
// Of those, the ones a replay may be given.
constexpr std::string_view kReplayFlags[] = {
    "headless", "content", "frame-rate", "jitter", "log-level", "state-hash", "replay",
};

bool Among(std::string_view name, const auto& names) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

std::optional<int> Parse(int argc, const char* const* argv, const GameDescription& game,
                         AppOptions& options, bool replaying);

// Reads the replay and parses again with its recorded flags in front of the given ones.
std::optional<int> ParseReplay(int argc, const char* const* argv, const CLI::App& cli,
                               const GameDescription& game, AppOptions& options) {
    // cli is the first pass over the same words, so its counts tell which flags were really given.
    // The recording is not opened until each of them is allowed beside a replay.
    for (const CLI::Option* opt : cli.get_options()) {
        if (opt->count() == 0 || opt->get_lnames().empty()) continue;
        const std::string& name = opt->get_lnames().front();
        if (!Among(name, kReplayFlags) && !Among(name, game.runFlags))
            return Refuse(
                "--replay: the seed, the scene and the game's flags come from the "
                "recording, and its data directory is its own: --" +
                name + " cannot be given with it");
    }
    ReplayReading reading = ReadReplayFile(options.replay);
    if (!reading.replay)
        return Refuse("--replay: " + Quoted(options.replay.string()) +
                      " is refused: " + reading.error);
    auto replay = std::make_shared<const Replay>(std::move(*reading.replay));
    // With "--seed 7" recorded, "game --replay a --headless" is read again as "game --seed 7
    // --replay a --headless".
    std::vector<std::string> words{argc > 0 ? argv[0] : "game"};
    for (const std::string& a : replay->header.arguments) words.push_back(a);
    for (int i = 1; i < argc; ++i) words.push_back(argv[i]);
    // Filled after words is complete: a later push_back could move the strings and leave these
    // pointers dangling.
    std::vector<const char*> args;
    for (const std::string& w : words) args.push_back(w.c_str());
    // The first pass has already written into options, so they go back to their defaults before
    // the second one.
    options = AppOptions();
    // The last argument marks the second pass; without it --replay, still among the words, would
    // lead back here without end.
    if (std::optional<int> code =
            Parse(static_cast<int>(args.size()), args.data(), game, options, true)) {
        std::fprintf(stderr, "error: --replay: the recorded flags are refused\n");
        return code;
    }
    // Set after the second pass, since the reset above would have dropped it. The header's seed
    // has the last word over whatever --seed gave.
    options.replayed = std::move(replay);
    options.seed = options.replayed->header.seed;
    return std::nullopt;
}

std::optional<int> Parse(int argc, const char* const* argv, const GameDescription& game,
                         AppOptions& options, bool replaying) {
    CLI::App cli(game.title);
    std::string level = "warning";
    Given seed, frames, seconds, screenshotAt;
    cli.add_flag("--headless", options.headless,
                 "Run without a window or GPU; sound is mixed into memory, never played");
    // The option pointers are kept because an empty path also means "not given" in AppOptions;
    // count() tells the two apart.
    auto* dataDir =
        cli.add_option("--data-dir", options.dataDir,
                       "Where saves and logs live (default: the user's data directory)");
    auto* content = cli.add_option("--content", options.content,
                                   "The content directory (default: beside the game, where it is "
                                   "installed, or the source tree of a build)");
    seed.option = cli.add_option("--seed", seed.text,
                                 "Seed of the shared random generator, 0 to 18446744073709551615 "
                                 "(default 0)");
    frames.option =
        cli.add_option("--frames", frames.text, "Stop after this many frames (1 or more)");
    seconds.option = cli.add_option("--seconds", seconds.text,
                                    "Stop after this much real game time, above 0 (pauses count)")
                         ->excludes(frames.option);
    cli.add_option("--frame-rate", options.frameRate,
                   "Headless: frames per second of the manual clock (the simulation's fixed step "
                   "does not change)")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    cli.add_flag("--fast", options.fast,
                 "In a window: many frames of the manual clock per frame shown, so that a run "
                 "plays out in seconds");
    cli.add_option("--jitter", options.jitter,
                   "Headless: each frame lasts up to this fraction more or less than 1/frame-rate "
                   "(0 to 0.9), as an uneven machine's frames do")
        ->check(CLI::Range(0.0, 0.9));
    auto* record = cli.add_option("--record", options.record,
                                  "Write this run's replay to this file (default: Run.replay in "
                                  "the data directory, the one before kept as Run.replay.1)");
    auto* noRecord = cli.add_flag("--no-record", options.noRecord, "Keep no replay of this run")
                         ->excludes(record);
    cli.add_option("--replay", options.replay,
                   "Play this recorded run, headless or in a window, in a data directory of its "
                   "own filled from the recording; exit 6 when its state differs")
        ->excludes(record)
        ->excludes(noRecord);
    cli.add_option("--log-level", level, "info, warning or error")
        ->check(CLI::IsMember({"info", "warning", "error"}))
        ->capture_default_str();
    cli.add_flag("--validate-content", options.validateContent,
                 "Load every asset and scene, report every problem, exit non-zero on any");
    cli.add_flag("--state-hash", options.stateHash, "Print a hash of the simulation state at exit");
    cli.add_option("--scene", options.scene, "Start in this scene instead of the boot scene");
    auto* shot = cli.add_option("--screenshot", options.screenshot,
                                "Write a frame to this PNG file and exit");
    screenshotAt.option = cli.add_option("--screenshot-at", screenshotAt.text,
                                         "Game time of the screenshot, in seconds (default: the "
                                         "first frame)")
                              ->needs(shot);
    cli.footer(
        "Exit codes: 0 the run ended (under a built-in player: a victory), 1 a defeat or content "
        "with problems, 2 bad arguments, 3 a built-in player's run stopped by --frames, --seconds "
        "or a signal before its end, 4 content that failed to load, 5 stopped by an error.");
    // Before parse, so that the game's flags are known words and appear under --help.
    if (game.addFlags) game.addFlags(cli);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives here as an exception too, with code 0. exit prints the help or the error;
        // the library's own error codes are folded into kExitBadArguments.
        const int code = cli.exit(e);
        return code == 0 ? kExitSuccess : kExitBadArguments;
    }

    options.logLevel = Logger::Parse(level, Severity::Warning);
    // An absent flag leaves the default from AppOptions untouched; the same holds for the three
    // blocks below.
    if (seed.Present()) {
        const std::optional<uint64_t> value = Whole(seed.text);
        if (!value)
            return Refuse("--seed: expected a whole number from 0 to 18446744073709551615, not " +
                          Quoted(seed.text));
        options.seed = *value;
    }
    if (frames.Present()) {
        const std::optional<uint64_t> value = Whole(frames.text);
        if (!value || *value == 0)
            return Refuse("--frames: expected a whole number of frames, 1 or more, not " +
                          Quoted(frames.text));
        options.frames = *value;
    }
    if (seconds.Present()) {
        const std::optional<double> value = Finite(seconds.text);
        if (!value || *value <= 0)
            return Refuse("--seconds: expected a number of seconds above 0, not " +
                          Quoted(seconds.text));
        options.seconds = *value;
    }
    if (screenshotAt.Present()) {
        const std::optional<double> value = Finite(screenshotAt.text);
        if (!value || *value < 0)
            return Refuse("--screenshot-at: expected a number of seconds, 0 or more, not " +
                          Quoted(screenshotAt.text));
        options.screenshotAt = *value;
        // The frame a screenshot waits for must come before the run ends.
        const double end = options.frames ? static_cast<double>(*options.frames) / options.frameRate
                                          : options.seconds.value_or(INFINITY);
        // With --frames 120 at 60 frames a second the end is 2 s: 2 passes and 2.5 is refused.
        // Without --frames or --seconds the end is INFINITY and no time is too late. frameRate
        // cannot be 0, since its range check starts at 1.
        if (*value > end)
            return Refuse(fmt::format("--screenshot-at {} s is after the run ends, at {:.2f} s",
                                      Excerpt(screenshotAt.text), end));
    }
    // Handing ec to the file system calls makes a path that cannot be examined count as false
    // instead of throwing.
    std::error_code ec;
    if (dataDir->count() > 0 && options.dataDir.empty())
        return Refuse("--data-dir: expected a directory");
    if (cli.count("--scene") > 0 && options.scene.empty())
        return Refuse("--scene: expected the name of a scene");
    if (content->count() > 0 && !std::filesystem::is_directory(options.content, ec))
        return Refuse("--content: no directory " + Quoted(options.content.string()));
    // A data directory that does not exist yet is accepted; a path that names something other than
    // a directory is not.
    if (dataDir->count() > 0 && std::filesystem::exists(options.dataDir, ec) &&
        !std::filesystem::is_directory(options.dataDir, ec))
        return Refuse("--data-dir: " + Quoted(options.dataDir.string()) + " is not a directory");
    if (shot->count() > 0 && options.screenshot.empty())
        return Refuse("--screenshot: expected the name of a PNG file to write");
    if (record->count() > 0 && options.record.empty())
        return Refuse("--record: expected the name of a file to write");
    // Comes after the checks above, so a bad flag is refused before the recording is opened. The
    // second pass skips this and goes on to the list below, which then holds the recorded flags.
    if (!options.replay.empty() && !replaying) return ParseReplay(argc, argv, cli, game, options);
    // Rebuilds the flags in the order they were registered, not the order they were typed.
    for (const CLI::Option* opt : cli.get_options()) {
        if (opt->count() == 0 || opt->get_lnames().empty()) continue;
        const std::string& name = opt->get_lnames().front();
        if (Among(name, kRunFlags) || Among(name, game.runFlags)) continue;
        // A flag that takes no value is one word; an option gives its name and value for each
        // result, so "--scene arena" becomes the two words "--scene" and "arena".
        if (opt->get_expected_max() == 0) {
            options.simulationArguments.push_back("--" + name);
            continue;
        }
        for (const std::string& value : opt->results()) {
            options.simulationArguments.push_back("--" + name);
            options.simulationArguments.push_back(value);
        }
    }
    return std::nullopt;
}

}  // namespace

// The public entry is the first pass; ParseReplay alone passes true.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, const GameDescription& game,
                                    AppOptions& options) {
    return Parse(argc, argv, game, options, false);
}

}  // namespace engine
