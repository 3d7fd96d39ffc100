#include "engine/app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/app/application.h"
#include "engine/core/excerpt.h"

namespace engine {
namespace {

// A flag's value as given, and whether it was given at all.
struct Given {
    std::string text;
    CLI::Option* option = nullptr;
    bool Present() const { return option && option->count() > 0; }
};

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<uint64_t> Whole(std::string_view text) {
    uint64_t value = 0;
    if (!AllDigits(text)) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> Finite(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int Refuse(const std::string& message) {
    std::fprintf(stderr, "error: %s\nRun with --help for more information.\n", message.c_str());
    return kExitBadArguments;
}

std::string Quoted(const std::string& text) {
    return fmt::format("'{}'", Excerpt(text));
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, const GameDescription& game,
                                    AppOptions& options) {
    CLI::App cli(game.title);
    std::string level = "warning";
    Given seed, frames, seconds, screenshotAt;
    cli.add_flag("--headless", options.headless,
                 "Run without a window or GPU; sound is mixed into memory, never played");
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
    if (game.addFlags) game.addFlags(cli);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? kExitSuccess : kExitBadArguments;
    }

    options.logLevel = Logger::Parse(level, Severity::Warning);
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
        if (*value > end)
            return Refuse(fmt::format("--screenshot-at {} s is after the run ends, at {:.2f} s",
                                      Excerpt(screenshotAt.text), end));
    }
    std::error_code ec;
    if (dataDir->count() > 0 && options.dataDir.empty())
        return Refuse("--data-dir: expected a directory");
    if (cli.count("--scene") > 0 && options.scene.empty())
        return Refuse("--scene: expected the name of a scene");
    if (content->count() > 0 && !std::filesystem::is_directory(options.content, ec))
        return Refuse("--content: no directory " + Quoted(options.content.string()));
    if (dataDir->count() > 0 && std::filesystem::exists(options.dataDir, ec) &&
        !std::filesystem::is_directory(options.dataDir, ec))
        return Refuse("--data-dir: " + Quoted(options.dataDir.string()) + " is not a directory");
    if (shot->count() > 0 && options.screenshot.empty())
        return Refuse("--screenshot: expected the name of a PNG file to write");
    return std::nullopt;
}

}  // namespace engine
