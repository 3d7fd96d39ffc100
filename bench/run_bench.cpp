// The first run as a whole. Goals: the headless run with the built-in player simulates at least
// 200 seconds per wall second with a peak resident size of at most 150 MB, and the first stage
// (scene and navigation mesh) is in at most 100 ms after its load was asked for.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/core/register_game_types.h"
#include "game/core/tables/stages_table.h"
#include "game/run/stage_manager.h"

namespace {

const std::string kContent = std::string(VG_SOURCE_DIR) + "/content";

// From the ask to the first stage's scene standing with its navigation mesh, in one world.
void BM_FirstStageLoaded(benchmark::State& state) {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    for (auto _ : state) {
        state.PauseTiming();
        engine::World world;
        engine::Content::Current().Load(kContent);
        engine::Json root = {
            {"name", "Game"},
            {"components",
             {{{"type", "Game"}, {"_managers", {"/Game/CoreManager", "/Game/StageManager"}}}}},
            {"children",
             {{{"name", "CoreManager"},
               {"components", {{{"type", "CoreManager"}, {"_dataTables", {"StagesTable"}}}}}},
              {{"name", "StageManager"}, {"components", {{{"type", "StageManager"}}}}}}}};
        engine::Scene* scene = world.CreateScene("S_Bench", false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("bench", &engine::Content::Current(), errors);
        reader.Create(root, scene);
        reader.ReadFields();
        world.StartScene(scene);
        game::StageManager* stage = game::Game::Stage();
        bool loaded = false;
        state.ResumeTiming();
        // The fade before the load is presentation: it costs frames, not work.
        stage->LoadIndex(0, {}, [&] { loaded = true; });
        for (int i = 0; i < 600 && !loaded; ++i) world.StepFrames(1);
        state.PauseTiming();
        if (!loaded) state.SkipWithError("the first stage did not load");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStageLoaded)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole run, played headless by the built-in player in a program of its own.
void BM_WholeRun(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "vg-run-bench";
    std::filesystem::create_directories(data);
    double simulated = 0, wall = 0;
    int code = -1;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const std::string command = std::string(VG_GAME_BINARY) +
                                    " --headless --new-run --autoplay --seed 1 --data-dir " +
                                    data.string() + " 2>&1";
        const auto start = std::chrono::steady_clock::now();
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 512> line{};
        std::string output;
        while (pipe && fgets(line.data(), line.size(), pipe)) output += line.data();
        const int status = pipe ? pclose(pipe) : -1;
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        unsigned long long frames = 0;
        double seconds = 0;
        if (const auto at = output.find("ran "); at != std::string::npos)
            std::sscanf(output.c_str() + at, "ran %llu frames, %lf s", &frames, &seconds);
        simulated = seconds;
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["simulated_s"] = simulated;
    state.counters["sim_per_wall"] = wall > 0 ? simulated / wall : 0;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["exit_code"] = code;
    fmt::print(
        "whole run: {:.1f} s simulated in {:.2f} s ({:.0f}x, goal 200x), peak RSS {:.0f} MB "
        "(goal 150 MB), exit {}\n",
        simulated, wall, wall > 0 ? simulated / wall : 0.0,
        static_cast<double>(usage.ru_maxrss) / 1024.0, code);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
