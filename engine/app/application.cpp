/*
 * Takes a game from its command line to an exit code. Application::Run prepares options, types,
 * storage and window and hands them to a RunState: Start loads the content and the first scene,
 * Frame is driven until it returns nothing, and Finish settles the exit code and tears the run
 * down. Frame decides what is drawn and how long to wait, while Step decides how much time passes
 * and goes through SteppedWorld, so that a recorder or replay player follows each fixed step.
 * Signals and the game's own requests reach the run through two atomics, which Step and Finish
 * read.
 */
#include "engine/app/application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/app/content_hash.h"
#include "engine/app/content_location.h"
#include "engine/app/engine_types.h"
#include "engine/app/frame_driver.h"
#include "engine/app/replay_session.h"
#include "engine/app/replay_setup.h"
#include "engine/app/window.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_system.h"
#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/net/host_policy.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/platform/storage.h"
#include "engine/reflect/state_hash.h"
#include "engine/render/icon_atlas.h"
#include "engine/render/mesh_library.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/texture_library.h"
#include "engine/scene/content_validator.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {
namespace {

// Set from a signal handler or from game code and read before each step, hence atomic.
std::atomic<bool> g_quit{false};
// The game's verdict on its run, once given; -1 before.
std::atomic<int> g_verdict{-1};

// Does no more than store to an atomic, since little else may be done inside a signal handler; the
// loop notices it before its next step.
void OnSignal(int) {
    g_quit = true;
}

// True once either limit given is met. With 60 frames a second and a limit of 1 s, the slack is
// 0.0083 s: 59 steps give 0.9917 and go on, while 60 steps pass even if their sum falls a little
// short of 1. The max keeps a frame rate of 0 from dividing by zero.
bool LimitReached(const AppOptions& o, const World& world) {
    const TimeState& t = const_cast<World&>(world).TimeValues();
    if (o.frames && t.frameCount >= *o.frames) return true;
    // Half a frame of slack: 1/60 s steps do not add up exactly.
    if (o.seconds && t.realtime + 0.5 / std::max(o.frameRate, 1) >= *o.seconds) return true;
    return false;
}

// The world's frames, with what a recording or a replay does after every fixed step.
class SteppedWorld final : public FrameHandler {
public:
    SteppedWorld(World& world, ReplayRecorder* recorder, ReplayPlayer* player)
        : _world(world), _recorder(recorder), _player(player) {}
    // The world's loop calls back into this object, which passes each phase on to the world. The
    // recorder and player are borrowed and may be null.
    void Step(double delta) { _world.Loop().Advance(delta, *this); }
    void BeginFrame() override { _world.BeginFrame(); }
    void FixedStep() override {
        _world.FixedStep();
        // After the world's own step, so that both see the state the step has left.
        if (_recorder) _recorder->AfterFixedStep();
        if (_player) _player->AfterFixedStep();
    }
    void Frame() override { _world.Frame(); }

private:
    World& _world;
    ReplayRecorder* _recorder;
    ReplayPlayer* _player;
};

// The first screen size a recording's input was read on.
std::optional<std::pair<int, int>> RecordedScreen(const Replay& replay) {
    // Entries with idle steps, or without a screen width, are passed over; with none left, the
    // caller keeps its own size.
    for (const ReplayEntry& e : replay.entries)
        if (e.idleSteps == 0 && e.settling.screenWidth > 0)
            return std::pair{e.settling.screenWidth, e.settling.screenHeight};
    return std::nullopt;
}

// One run from the first scene to its end, a frame at a time.
struct RunState {
    // The clock reads the options member, not the moved-from argument, which works because options
    // is declared before manual. Its seed is one above the one Start gives to Random, so the two
    // do not start from the same seed.
    RunState(AppOptions o, const GameDescription& g, std::unique_ptr<Window> w, bool headlessRun,
             bool screenshotRun)
        : options(std::move(o)),
          game(g),
          window(std::move(w)),
          headless(headlessRun),
          screenshot(screenshotRun),
          manual(options.frameRate, options.jitter, options.seed + 1) {}

    AppOptions options;
    GameDescription game;
    std::unique_ptr<ReplayDataDirectory> replayData;  // where a replay's saves are, if it is one
    std::unique_ptr<Storage> storage;
    uint64_t contentHash = 0;
    std::vector<ReplaySave> saves;
    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    std::unique_ptr<ReplayRecorder> recorder;
    std::unique_ptr<ReplayPlayer> player;
    std::unique_ptr<SteppedWorld> stepped;
    bool headless = false;
    bool screenshot = false;
    bool shot = false;
    // Anything but success makes the next Step end the run, so a failure is noted here and the
    // flow still reaches Finish.
    int code = kExitSuccess;
    ManualClock manual;
    // When the latest real-time step began; Step measures its delta from it and Frame its wait.
    std::chrono::steady_clock::time_point last;

    const Replay* Replayed() const { return options.replayed.get(); }
    void Start();
    // Seconds to wait before the next frame (0: at once), or nothing once the run has ended.
    std::optional<double> Frame();
    bool Step();
    int Finish();
};

// Needs storage, contentHash and saves to be set already. A failure sets the code instead of
// returning: the world and the stepped world are still built, because Finish uses the world
// whatever happened, and later stages are skipped by their checks of the code.
void RunState::Start() {
    world = std::make_unique<World>();
    Random::Seed(options.seed);
    if (game.useStorage) game.useStorage(*storage);
    Content& content = Content::Current();
    LoadErrors problems = content.Load(options.content);
    RunContentChecks(content, problems);
    // Every problem is logged before the run is given up, so that one start shows them all.
    for (auto& e : problems.All()) LogError("{}", e.Describe());
    if (!problems.Empty()) {
        LogError("The content in {} failed to load: {} problem(s)", options.content.string(),
                 problems.Size());
        code = kExitLoadFailed;
    }
    if (auto* physics = content.Find<PhysicsSettings>("PhysicsSettings"))
        Physics::ApplySettings(*physics);
    // Headless runs still mix every sound, into memory, so that they are heard by checks.
    AudioSystem::Current().Open(headless ? AudioOutput::Loopback : AudioOutput::Device);
    // Attach comes before the screenshot test because it must run for every window; its failure is
    // fatal only to a screenshot run.
    if (window && !window->Attach(*world) && screenshot) code = kExitError;

    const std::string first = options.scene.empty() ? game.bootScene : options.scene;
    // Only a scene asked for by option is checked here, as a bad argument. A boot scene that is
    // missing shows up when LoadScene fails below, as a load failure.
    if (code == kExitSuccess && !options.scene.empty() && content.ScenePath(first).empty()) {
        LogError("--scene: there is no scene named '{}' in {}", Excerpt(first),
                 options.content.string());
        code = kExitBadArguments;
    }
    if (code == kExitSuccess && game.checkFlags) {
        if (const std::string problem = game.checkFlags(); !problem.empty()) {
            LogError("{}", problem);
            code = kExitBadArguments;
        }
    }
    if (code == kExitSuccess && game.beforeFirstScene) game.beforeFirstScene(*world);
    InputSystem& input = world->EnsureSystem<InputSystem>();
    if (const Replay* replay = Replayed()) {
        player = std::make_unique<ReplayPlayer>(*world, *replay);
        input.SetSupplier(player.get());
    } else if (code == kExitSuccess && !options.noRecord) {
        // Without a file of its own choosing, a run is recorded to one that RotateRunReplay gives
        // in the data directory.
        const std::filesystem::path file =
            options.record.empty() ? RotateRunReplay(storage->Directory()) : options.record;
        // The frame rate is written only for a headless run, whose steps come from the manual
        // clock; 0 stands for a window's run.
        ReplayHeader header{VG_VERSION,   contentHash,
                            options.seed, options.simulationArguments,
                            saves,        headless ? options.frameRate : 0};
        recorder = std::make_unique<ReplayRecorder>(*world, kMaxReplayBytes);
        std::string error;
        if (recorder->Open(file, header, error)) {
            input.SetObserver(recorder.get());
        } else {
            LogWarning("This run is not recorded: {}", error);
            // A recording that was asked for by name must succeed, so the run ends; the automatic
            // one is given up with the warning alone.
            if (!options.record.empty()) code = kExitBadArguments;
            // Reset before the stepped world is built, which then gets a null pointer and records
            // nothing.
            recorder.reset();
        }
    }
    // Keeps plain pointers to both, so it is made once they are settled and is the first to go in
    // Finish.
    stepped = std::make_unique<SteppedWorld>(*world, recorder.get(), player.get());
    LogInfo("{} {}: {} mode, seed {}, data in {}", game.title, VG_VERSION,
            headless ? "headless" : "window", options.seed, storage->Directory().string());
    try {
        // The input supplier or observer is in place by now, before the first scene loads.
        if (code == kExitSuccess && !SceneManager::Current().LoadScene(first)) {
            LogError("The first scene '{}' cannot be loaded", Excerpt(first));
            code = kExitLoadFailed;
        }
    } catch (const std::exception& e) {
        LogError("Stopped by an error: {}", e.what());
        code = kExitError;
    }
    // Taken last, so that the time spent loading does not count into the first frame's delta.
    last = std::chrono::steady_clock::now();
}

// One step of the world as the mode asks; false when the run ends with it.
bool RunState::Step() {
    // Checked before the step, so a limit of 10 frames ends the run on the call that finds the
    // count at 10, with no eleventh step.
    if (code != kExitSuccess || g_quit || LimitReached(options, *world)) return false;
    // A replay ends when its input is used up or at the first difference, as going on would tell
    // nothing more.
    if (player && (player->Done() || player->Differs())) return false;
    // A scene or template that failed to load leaves a game that cannot go on.
    if (const SceneManager& scenes = SceneManager::Current(); !scenes.Problems().Empty()) {
        LogError("The run stops: {} failed to load", scenes.Problems().All().front().file);
        code = kExitLoadFailed;
        return false;
    }
    double delta = 0;
    if (headless || screenshot || options.fast) {
        // Game time of a screenshot or a fast run is exact: each frame is a manual clock step.
        delta = manual.NextDelta();
    } else {
        auto now = std::chrono::steady_clock::now();
        delta = std::chrono::duration<double>(now - last).count();
        last = now;
    }
    // A replay's paused frames last as long as they did: the fades and loads of a pause go by
    // their real time.
    if (player)
        if (std::optional<double> paused = player->PausedFrameDelta()) delta = *paused;
    stepped->Step(delta);
    return true;
}

// Pumps the window's events, steps the world once or, in a fast run with a window, several times,
// then draws. An exception from any of it is logged and ends the run with an error code, so that
// Finish still follows.
std::optional<double> RunState::Frame() {
    try {
        if (window && !window->PumpEvents(*world)) return std::nullopt;
        // A fast run shows one frame of each kFastFrames, so only that one is drawn.
        const int frames = window && options.fast && !screenshot ? AppOptions::kFastFrames : 1;
        // Null unless frames are batched, which leaves drawing alone in the other modes.
        RenderSystem* render = frames > 1 ? world->GetSystem<RenderSystem>() : nullptr;
        bool more = true;
        for (int i = 0; i < frames && more; ++i) {
            // Drawing is on only for the last of the batch: with 4 frames, i = 0, 1 and 2 are
            // stepped undrawn and i = 3 is drawn.
            if (render) render->SetDrawing(i == frames - 1);
            more = Step();
        }
        // Turned on again because a batch that ended early stopped while drawing was off.
        if (render) render->SetDrawing(true);
        if (!more) return std::nullopt;
        // Must come before the drawing below, since a headless run has no window.
        if (headless) return 0.0;
        if (screenshot) {
            double at = options.screenshotAt.value_or(0.0);
            // Half a frame of slack, as in LimitReached. With no time given the picture is taken
            // after the first step; until its time comes, frames are presented as usual.
            if (world->TimeValues().realtime + 0.5 / 60.0 >= at) {
                shot = window->Screenshot(*world, options.screenshot);
                if (!shot) code = kExitError;
                return std::nullopt;
            }
        }
        window->Present(*world);
        Scene* active = world->ActiveScene();
        FrameShown(active ? active->Name() : std::string_view());
        if (screenshot || options.fast) return 0.0;
        int fps = world->TimeValues().targetFrameRate;
        // A target of 0 or less means no cap: the next frame follows at once.
        if (fps <= 0) return 0.0;
        // Counted from the start of the step, so the work already done comes off the wait: at 50
        // frames a second, a frame that took 5 ms waits 15 ms, and one that took over 20 ms waits
        // 0.
        auto next = last + std::chrono::duration<double>(1.0 / fps);
        return std::max(
            0.0, std::chrono::duration<double>(next - std::chrono::steady_clock::now()).count());
    } catch (const std::exception& e) {
        LogError("Stopped by an error: {}", e.what());
        code = kExitError;
        return std::nullopt;
    }
}

// Settles the exit code in stages: an earlier failure stands, then the game's verdict or the stop
// by a limit applies, and a replay's result comes last. It destroys the world, so it can be called
// only once.
int RunState::Finish() {
    try {
        // Before the recorder and player finish and before the state hash is taken, so whatever
        // quitting changes in the world has happened by then.
        world->NotifyQuit();
    } catch (const std::exception& e) {
        LogError("Stopped by an error: {}", e.what());
        code = kExitError;
    }
    if (code == kExitSuccess && screenshot && !shot) {
        LogError("The run ended before the screenshot at {} s was taken",
                 options.screenshotAt.value_or(0.0));
        code = kExitError;
    }
    const TimeState& t = world->TimeValues();
    Scene* active = world->ActiveScene();
    std::printf("ran %llu frames, %.2f s of game time (%.2f s scaled), scene %s\n",
                static_cast<unsigned long long>(t.frameCount), t.realtime, t.time,
                active ? active->Name().c_str() : "none");
    const MixStats mixed = AudioSystem::Current().Device().Stats();
    if (AudioSystem::Current().Device().RendersToMemory())
        std::printf("audio mixed %.2f s, peak %.1f dBFS, RMS %.1f dBFS\n", mixed.seconds,
                    MixStats::ToDecibels(mixed.peak), MixStats::ToDecibels(mixed.Rms()));
    if (code == kExitSuccess) {
        // A verdict counts only in a run that has not failed; a negative value means that none was
        // given.
        if (g_verdict >= 0) {
            code = g_verdict;
        } else if (!shot && !player && game.givesVerdict && game.givesVerdict()) {
            // A screenshot's run ends when the picture is taken, as it was asked to.
            std::printf("stopped before the run's end (by --frames, --seconds or a signal)\n");
            code = kExitStoppedByLimit;
        }
    }
    InputSystem& input = world->EnsureSystem<InputSystem>();
    if (recorder) {
        // Input must let go of the recorder, and of the player below, before they are destroyed.
        input.SetObserver(nullptr);
        const uint64_t hash = recorder->Finish();
        if (!options.record.empty())
            std::printf("recorded %.2f s (%llu fixed steps) to %s, final hash %016llx\n",
                        static_cast<double>(t.fixedStepCount) * t.fixedStep,
                        static_cast<unsigned long long>(t.fixedStepCount),
                        options.record.string().c_str(), static_cast<unsigned long long>(hash));
    }
    if (player) {
        input.SetSupplier(nullptr);
        // Load failures and errors keep their code, since a replay cut short by one says nothing
        // about likeness.
        const bool alike = player->Finish();
        // The replay's own verdict replaces the game's: whether it played as recorded.
        if (code == kExitSuccess || code == kExitFailure || code == kExitStoppedByLimit)
            code = alike ? kExitSuccess : kExitReplayDiffers;
    }
    if (options.stateHash)
        std::printf("state hash %016llx\n", static_cast<unsigned long long>(StateHash(*world)));
    std::fflush(stdout);
    // The order matters: the stepped world points to the world, recorder and player, and the
    // latter two were made on the world, so each goes before what it uses.
    stepped.reset();
    recorder.reset();
    player.reset();
    world.reset();
    window.reset();
    storage.reset();
    return code;
}
}  // namespace

void Application::RequestQuit() {
    g_quit = true;
}

// The verdict is stored before the quit flag, so a loop that sees the flag finds the verdict too.
// A negative code would count as no verdict.
void Application::RequestExit(int code) {
    g_verdict = code;
    g_quit = true;
}

// A code from the parser ends the program before anything is set up.
int Application::Main(int argc, char** argv, const GameDescription& game) {
    AppOptions options;
    if (std::optional<int> code = ParseCommandLine(argc, argv, game, options)) return *code;
    if (options.content.empty())
        options.content =
            LocateContent(ExecutablePath(argc > 0 ? argv[0] : nullptr), game.dataFolder);
    return Run(options, game);
}

int Application::Run(const AppOptions& given, const GameDescription& game) {
    AppOptions options = given;
    // Located here as well, for callers that come to Run without Main.
    if (options.content.empty())
        options.content = LocateContent(ExecutablePath(nullptr), game.dataFolder);
    Logger::SetMinimum(options.logLevel);
    // A file-size limit kills a process that writes past it. Ignored, the write fails instead and
    // is reported as any failed save, which leaves the old file.
    std::signal(SIGXFSZ, SIG_IGN);
    // Types are registered, the engine's first and then the game's, before content is validated or
    // loaded.
    RegisterEngineTypes();
    InstallTextLocator();
    if (game.registerTypes) game.registerTypes();

    if (options.validateContent) {
        std::vector<std::string> needed;
        if (!game.bootScene.empty()) needed.push_back(game.bootScene);
        LoadErrors errors = ValidateContent(options.content, needed);
        for (auto& e : errors.All()) std::fprintf(stderr, "%s\n", e.Describe().c_str());
        std::printf("content %s: %zu problem(s)\n", options.content.string().c_str(),
                    errors.Size());
        return errors.Empty() ? kExitSuccess : kExitFailure;
    }
    if (game.beforeRun) {
        // Any code from 0 up ends the program here, before a data directory or window is opened.
        if (int code = game.beforeRun(options); code >= 0) return code;
    }

    // A replay plays in a data directory of its own, with nothing sent anywhere.
    const Replay* replay = options.replayed.get();
    auto replayData = std::make_unique<ReplayDataDirectory>();
    if (replay) {
        std::string error;
        if (!replayData->Make(replay->header.saves, error)) {
            std::fprintf(stderr, "error: --replay: %s\n", error.c_str());
            return kExitError;
        }
        // Replaces even a data directory given by option, so a replay leaves the player's saves
        // alone.
        options.dataDir = replayData->Path();
        HostPolicy::RefuseEveryHost();
    }
    std::filesystem::path dataDir =
        options.dataDir.empty() ? Storage::DefaultDataDirectory(game.dataFolder) : options.dataDir;
    auto storage = std::make_unique<Storage>(dataDir);
    const uint64_t contentHash = HashContentDirectory(options.content);
    if (replay) {
        const ReplayHeader& h = replay->header;
        if (h.gameVersion != VG_VERSION)
            std::printf("replay: recorded by version %s of the game, played by %s\n",
                        h.gameVersion.c_str(), VG_VERSION);
        if (h.contentHash != contentHash)
            std::printf(
                "replay: the content in %s is not the recording's (content hash %016llx, "
                "recorded %016llx): it may not play alike\n",
                options.content.string().c_str(), static_cast<unsigned long long>(contentHash),
                static_cast<unsigned long long>(h.contentHash));
        std::fflush(stdout);
    }
    // Taken before the game reads them: the run starts from these.
    std::vector<ReplaySave> saves =
        replay ? std::vector<ReplaySave>() : GatherSaves(*storage, game.replaySaves);
    if (!Logger::OpenFile(dataDir / "game.log"))
        LogWarning("Cannot write the log file in {}", dataDir.string());

    // A screenshot needs a window; without a display SDL still renders off screen.
    const bool screenshot = !options.screenshot.empty();
    // A screenshot run tries for a window even when headless was asked for or no display is found.
    bool headless = !screenshot && (options.headless || !DisplayAvailable());
    std::unique_ptr<Window> window;
    if (!headless) {
        std::pair<int, int> size{1280, 720};
        // Opens at the recorded size, so that positions on the screen mean what they did.
        if (replay) size = RecordedScreen(*replay).value_or(size);
        window = Window::Open(game.title, size.first, size.second);
        // A window that cannot be opened turns a normal run headless; a screenshot run ends just
        // below instead.
        if (!window) headless = true;
    }
    if (screenshot && !window) {
        LogError("--screenshot needs a window, and none could be opened");
        Logger::CloseFile();
        return kExitError;
    }
    MeshLibrary::Current().SetDirectories(MeshLibrary::DefaultFolders(options.content));
    IconAtlas::Current().SetDirectories(IconAtlas::DefaultFolders(options.content));
    TextureLibrary::Current().SetDirectories(TextureLibrary::DefaultFolders(options.content));

    // Cleared so that an earlier run in the same process does not end this one, and before the
    // handlers are installed, so that a signal caught from here on is not lost.
    g_quit = false;
    g_verdict = -1;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The run lives on the heap and goes a frame at a time: a browser calls each frame from its
    // animation frames after Run has returned, and there the code goes to the page.
    auto run = std::make_shared<RunState>(options, game, std::move(window), headless, screenshot);
    // Kept with the run because the storage works in this directory for as long as the run lasts.
    run->replayData = std::move(replayData);
    run->storage = std::move(storage);
    run->contentHash = contentHash;
    run->saves = std::move(saves);
    run->Start();
    int code = kExitSuccess;
    // Both callbacks hold the shared pointer, which keeps the run alive for as long as either may
    // be called.
    DriveFrames([run] { return run->Frame(); },
                [run, &code] {
                    code = run->Finish();
                    Logger::CloseFile();
                    return code;
                });
    return code;
}

}  // namespace engine
