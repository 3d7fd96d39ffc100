// The interface: from start-up to the main menu shown, headless, and one frame of the interface
// with the main menu open (layout, widget states and hit tests).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/storage.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/selectable.h"
#include "game/core/register_game_types.h"
#include "game/persistence/save_storage.h"
#include "game/presentation/main_menu_window.h"
#include "game/presentation/ui_manager.h"
#include "game/presentation/universal_button.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::string kContent = std::string(VG_SOURCE_DIR) + "/content";

std::filesystem::path TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vg-ui-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

// A headless game in a data directory where the terms were accepted earlier.
struct HeadlessGame {
    std::filesystem::path dir = TempDir();
    engine::Storage storage{dir};
    std::unique_ptr<engine::World> world;
    int frames = 0;

    HeadlessGame() {
        storage.Write("Player.save", R"({"TermsAndConditions": true})");
        game::SaveStorage::Set(&storage);
    }
    ~HeadlessGame() {
        world.reset();
        game::SaveStorage::Set(nullptr);
        std::filesystem::remove_all(dir);
    }
    static game::MainMenuWindow* Menu() {
        game::UIManager* ui = game::Game::UI();
        return ui ? ui->Find<game::MainMenuWindow>() : nullptr;
    }
    // Content, boot scene, game scene, the hub scene and the menu, frame by frame on the manual
    // clock as a headless run steps them.
    bool BootToMenu() {
        world = std::make_unique<engine::World>();
        engine::Content::Current().Load(kContent);
        if (!engine::SceneManager::Current().LoadScene("S_Boot")) return false;
        for (frames = 0; frames < 600; ++frames) {
            if (game::MainMenuWindow* menu = Menu(); menu && menu->Active()) return true;
            world->StepFrames(1);
        }
        return false;
    }
};

void StartToMenuInProcess(benchmark::State& state) {
    engine::Logger::SetMinimum(engine::Severity::Error);
    int frames = 0;
    for (auto _ : state) {
        HeadlessGame app;
        if (!app.BootToMenu()) state.SkipWithError("the main menu never showed");
        frames = app.frames;
    }
    state.counters["frames"] = frames;
}
BENCHMARK(StartToMenuInProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

// The whole program: exec, start-up and the frames to the menu, then exit.
void StartToMenuProcess(benchmark::State& state) {
    engine::Logger::SetMinimum(engine::Severity::Error);
    HeadlessGame probe;
    if (!probe.BootToMenu()) {
        state.SkipWithError("the main menu never showed");
        return;
    }
    const std::string frames = std::to_string(probe.frames + 1);
    for (auto _ : state) {
        pid_t pid = ::fork();
        if (pid == 0) {
            std::freopen("/dev/null", "w", stdout);
            ::execl(VG_GAME_BINARY, VG_GAME_BINARY, "--headless", "--content", kContent.c_str(),
                    "--data-dir", probe.dir.c_str(), "--frames", frames.c_str(), nullptr);
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the game failed");
    }
    state.counters["frames"] = probe.frames + 1;
}
BENCHMARK(StartToMenuProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the interface does in a frame with the menu open: lay out, update every widget's state
// and colour, and hit-test a few touches.
void MenuFrameInterface(benchmark::State& state) {
    engine::Logger::SetMinimum(engine::Severity::Error);
    HeadlessGame app;
    if (!app.BootToMenu()) {
        state.SkipWithError("the main menu never showed");
        return;
    }
    // With the difficulty list shown too: every widget the menu has.
    engine::UIPointer::TapPath("Game/UICanvas/Windows/MainMenuWindow/DifficultyButton");
    app.world->StepFrames(30);
    std::vector<engine::Component*> widgets;
    engine::World::Current().ForEachLive([&](engine::Component& c) {
        if (dynamic_cast<engine::Selectable*>(&c) || dynamic_cast<game::UniversalButton*>(&c))
            widgets.push_back(&c);
    });
    engine::Vec2 play = *engine::UIPointer::CenterOf(HeadlessGame::Menu()->PlayButton()->Owner());
    const engine::Vec2 points[] = {play, {640, 360}, {20, 700}};
    size_t hits = 0;
    for (auto _ : state) {
        engine::LayoutGroup::RebuildAll();
        for (engine::Component* c : widgets) c->LateUpdate();
        for (engine::Vec2 p : points) hits += engine::HitTest(p).size();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["widgets"] = double(widgets.size());
}
BENCHMARK(MenuFrameInterface)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the game with the menu open, for scale.
void MenuWholeFrame(benchmark::State& state) {
    engine::Logger::SetMinimum(engine::Severity::Error);
    HeadlessGame app;
    if (!app.BootToMenu()) {
        state.SkipWithError("the main menu never showed");
        return;
    }
    for (auto _ : state) app.world->StepFrames(1);
}
BENCHMARK(MenuWholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
