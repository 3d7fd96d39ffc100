#include "engine/app/application.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/app/content_location.h"
#include "engine/app/engine_types.h"
#include "engine/app/window.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/platform/storage.h"
#include "engine/reflect/state_hash.h"
#include "engine/render/icon_atlas.h"
#include "engine/render/mesh_library.h"
#include "engine/render/screen.h"
#include "engine/render/texture_library.h"
#include "engine/scene/content_validator.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {
namespace {

std::atomic<bool> g_quit{false};
std::atomic<int> g_exitCode{0};

void OnSignal(int) {
    g_quit = true;
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

bool LimitReached(const AppOptions& o, const World& world) {
    const TimeState& t = const_cast<World&>(world).TimeValues();
    if (o.frames && t.frameCount >= *o.frames) return true;
    // Half a frame of slack: 1/60 s steps do not add up exactly.
    if (o.seconds && t.realtime + 0.5 / std::max(o.frameRate, 1) >= *o.seconds) return true;
    return false;
}

}  // namespace

void Application::RequestQuit() {
    g_quit = true;
}

void Application::RequestExit(int code) {
    g_exitCode = code;
    g_quit = true;
}

int Application::Main(int argc, char** argv, const GameDescription& game) {
    AppOptions options;
    CLI::App cli(game.title);
    std::string level = "warning";
    cli.add_flag("--headless", options.headless,
                 "Run without a window or GPU; sound is mixed into memory, never played");
    cli.add_option("--data-dir", options.dataDir,
                   "Where saves and logs live (default: the user's data directory)");
    cli.add_option("--content", options.content,
                   "The content directory (default: beside the game, where it is installed, or "
                   "the source tree of a build)");
    cli.add_option("--seed", options.seed, "Seed of the shared random generator")
        ->capture_default_str();
    auto* frames = cli.add_option("--frames", options.frames, "Stop after this many frames");
    cli.add_option("--seconds", options.seconds,
                   "Stop after this much real game time (pauses count)")
        ->excludes(frames);
    cli.add_option("--frame-rate", options.frameRate,
                   "Headless: frames per second of the manual clock (the simulation's fixed step "
                   "does not change)")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    cli.add_option("--log-level", level, "info, warning or error")
        ->check(CLI::IsMember({"info", "warning", "error"}))
        ->capture_default_str();
    cli.add_flag("--validate-content", options.validateContent,
                 "Load every asset and scene, report every problem, exit non-zero on any");
    cli.add_flag("--state-hash", options.stateHash, "Print a hash of the simulation state at exit");
    cli.add_option("--scene", options.scene, "Start in this scene instead of the boot scene");
    auto* shot = cli.add_option("--screenshot", options.screenshot,
                                "Write a frame to this PNG file and exit");
    cli.add_option("--screenshot-at", options.screenshotAt,
                   "Game time of the screenshot, in seconds (default: the first frame)")
        ->needs(shot)
        ->check(CLI::NonNegativeNumber);
    if (game.addFlags) game.addFlags(cli);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    options.logLevel = Logger::Parse(level, Severity::Warning);
    if (options.content.empty())
        options.content =
            LocateContent(ExecutablePath(argc > 0 ? argv[0] : nullptr), game.dataFolder);
    return Run(options, game);
}

int Application::Run(const AppOptions& given, const GameDescription& game) {
    AppOptions options = given;
    if (options.content.empty())
        options.content = LocateContent(ExecutablePath(nullptr), game.dataFolder);
    Logger::SetMinimum(options.logLevel);
    RegisterEngineTypes();
    InstallTextLocator();
    if (game.registerTypes) game.registerTypes();

    if (options.validateContent) {
        LoadErrors errors = ValidateContent(options.content);
        for (auto& e : errors.All()) std::fprintf(stderr, "%s\n", e.Describe().c_str());
        std::printf("content %s: %zu problem(s)\n", options.content.string().c_str(),
                    errors.Size());
        return errors.Empty() ? 0 : 1;
    }
    if (game.beforeRun) {
        if (int code = game.beforeRun(options); code >= 0) return code;
    }

    std::filesystem::path dataDir =
        options.dataDir.empty() ? Storage::DefaultDataDirectory(game.dataFolder) : options.dataDir;
    Storage storage(dataDir);
    if (!Logger::OpenFile(dataDir / "game.log"))
        LogWarning("Cannot write the log file in {}", dataDir.string());

    // A screenshot needs a window; without a display SDL still renders off screen.
    const bool screenshot = !options.screenshot.empty();
    bool headless = !screenshot && (options.headless || !HasDisplay());
    std::unique_ptr<Window> window;
    if (!headless) {
        window = Window::Open(game.title, 1280, 720);
        if (!window) headless = true;
    }
    if (screenshot && !window) {
        LogError("--screenshot needs a window, and none could be opened");
        Logger::CloseFile();
        return 1;
    }
    MeshLibrary::Current().SetDirectories(MeshLibrary::DefaultFolders(options.content));
    IconAtlas::Current().SetDirectories(IconAtlas::DefaultFolders(options.content));
    TextureLibrary::Current().SetDirectories(TextureLibrary::DefaultFolders(options.content));

    g_quit = false;
    g_exitCode = 0;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    int code = 0;
    {
        World world;
        Random::Seed(options.seed);
        if (game.useStorage) game.useStorage(storage);
        LoadErrors problems = Content::Current().Load(options.content);
        for (auto& e : problems.All()) LogError("{}", e.Describe());
        if (auto* physics = Content::Current().Find<PhysicsSettings>("PhysicsSettings"))
            Physics::ApplySettings(*physics);
        // Headless runs still mix every sound, into memory, so that they are heard by checks.
        AudioSystem::Current().Open(headless ? AudioOutput::Loopback : AudioOutput::Device);
        if (window && !window->Attach(world) && screenshot) code = 1;

        if (game.beforeFirstScene) game.beforeFirstScene(world);
        std::string first = options.scene.empty() ? game.bootScene : options.scene;
        LogInfo("{} {}: {} mode, seed {}, data in {}", game.title, VG_VERSION,
                headless ? "headless" : "window", options.seed, dataDir.string());
        try {
            if (!SceneManager::Current().LoadScene(first)) {
                LogError("The first scene '{}' cannot be loaded", first);
                code = 1;
            }
            using Clock = std::chrono::steady_clock;
            auto last = Clock::now();
            ManualClock manual(options.frameRate);
            while (code == 0 && !g_quit && !LimitReached(options, world)) {
                if (window && !window->PumpEvents(world)) break;
                if (headless) {
                    world.Step(manual.NextDelta());
                } else if (screenshot) {
                    // Game time of a screenshot is exact: each frame is a manual clock step.
                    world.Step(manual.NextDelta());
                    double at = options.screenshotAt.value_or(0.0);
                    if (world.TimeValues().realtime + 0.5 / 60.0 >= at) {
                        if (!window->Screenshot(world, options.screenshot)) code = 1;
                        break;
                    }
                    window->Present(world);
                } else {
                    auto now = Clock::now();
                    world.Step(std::chrono::duration<double>(now - last).count());
                    last = now;
                    window->Present(world);
                    int fps = world.TimeValues().targetFrameRate;
                    if (fps > 0) {
                        auto next = last + std::chrono::duration<double>(1.0 / fps);
                        std::this_thread::sleep_until(next);
                    }
                }
            }
            world.NotifyQuit();
        } catch (const std::exception& e) {
            LogError("Stopped by an error: {}", e.what());
            code = 1;
        }
        const TimeState& t = world.TimeValues();
        Scene* active = world.ActiveScene();
        std::printf("ran %llu frames, %.2f s of game time (%.2f s scaled), scene %s\n",
                    static_cast<unsigned long long>(t.frameCount), t.realtime, t.time,
                    active ? active->Name().c_str() : "none");
        const MixStats mixed = AudioSystem::Current().Device().Stats();
        if (AudioSystem::Current().Device().RendersToMemory())
            std::printf("audio mixed %.2f s, peak %.1f dBFS, RMS %.1f dBFS\n", mixed.seconds,
                        MixStats::ToDecibels(mixed.peak), MixStats::ToDecibels(mixed.Rms()));
        if (code == 0) code = g_exitCode;
        if (options.stateHash)
            std::printf("state hash %016llx\n", static_cast<unsigned long long>(StateHash(world)));
    }
    Logger::CloseFile();
    return code;
}

}  // namespace engine
