// What keeping a replay of every run costs. Goals: recording takes at most 2 % of the whole run's
// time and at most 200 KB per minute of play, and a replay runs headless at least 90 % as fast as
// the recorded run did. The run is the built-in player's whole first run, headless, in programs
// of their own; each figure is the best of a few tries, since the machine is shared.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app/replay_file.h"

namespace {

namespace fs = std::filesystem;

struct Timed {
    double wall = 0;
    double cpu = 0;  // of the child, every thread
    std::string output;
};

double ChildrenCpu() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

Timed Run(const std::string& arguments) {
    const std::string command = std::string(VG_GAME_BINARY) + " --headless --content " +
                                VG_SOURCE_DIR + "/content " + arguments + " 2>&1";
    Timed t;
    const double cpu = ChildrenCpu();
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 512> line{};
    while (pipe && fgets(line.data(), line.size(), pipe)) t.output += line.data();
    if (pipe) pclose(pipe);
    t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    t.cpu = ChildrenCpu() - cpu;
    return t;
}

void BM_RecordAndReplayWholeRun(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "vg-replay-bench";
    const std::string file = (dir / "run.replay").string();
    constexpr int kTries = 5;
    double plain = 1e9, recorded = 1e9, replayedWall = 1e9, recordedWall = 1e9;
    bool alike = true;
    for (auto _ : state) {
        for (int i = 0; i < kTries; ++i) {
            for (bool record : {false, true}) {
                fs::remove_all(dir);
                fs::create_directories(dir / "data");
                const std::string run = "--new-run --autoplay --seed 1 --data-dir " +
                                        (dir / "data").string() +
                                        (record ? " --record " + file : " --no-record");
                const Timed t = Run(run);
                (record ? recorded : plain) = std::min(record ? recorded : plain, t.cpu);
                if (record) recordedWall = std::min(recordedWall, t.wall);
            }
            const Timed replay = Run("--replay " + file);
            replayedWall = std::min(replayedWall, replay.wall);
            alike = alike &&
                    replay.output.find("ended with the recorded final hash") != std::string::npos;
        }
    }
    const engine::ReplayReading read = engine::ReadReplayFile(file);
    const double minutes = read.replay ? static_cast<double>(read.replay->steps) * 0.02 / 60 : 0;
    const double kilobytes = static_cast<double>(fs::file_size(file)) / 1024.0;
    const double overhead = plain > 0 ? (recorded - plain) / plain * 100 : 0;
    const double speed = replayedWall > 0 ? recordedWall / replayedWall * 100 : 0;
    // Per minute of play the recording costs this much time: against a run played in real time.
    const double perMinute = minutes > 0 ? (recorded - plain) / minutes * 1000 : 0;
    state.counters["overhead_pct"] = overhead;
    state.counters["kb_per_minute"] = minutes > 0 ? kilobytes / minutes : 0;
    state.counters["replay_speed_pct"] = speed;
    fmt::print(
        "replays: recording costs {:.1f} % of the headless run ({:.3f} s of {:.3f} s CPU; goal "
        "2 %), {:.1f} ms per minute of play ({:.3f} % of a run played in real time); {:.1f} KB "
        "for {:.2f} min, {:.1f} KB per minute (goal 200); the replay runs at {:.0f} % of the "
        "recorded run's speed (goal 90 %){}\n",
        overhead, recorded - plain, plain, perMinute, perMinute / 600, kilobytes, minutes,
        minutes > 0 ? kilobytes / minutes : 0, speed, alike ? "" : "; A REPLAY DIFFERED");
    fs::remove_all(dir);
}
BENCHMARK(BM_RecordAndReplayWholeRun)->Unit(benchmark::kSecond)->Iterations(1);

// Writing the settlings of a minute of two thumbs that move on every step.
void BM_WriteMinuteOfSettlings(benchmark::State& state) {
    for (auto _ : state) {
        engine::ReplayWriter writer;
        writer.OpenInMemory({});
        engine::InputSettling s;
        s.screenWidth = 1280;
        s.screenHeight = 720;
        for (int step = 1; step <= 3000; ++step) {
            const float t = static_cast<float>(step) * 0.02f;
            s.touches = {{0,
                          engine::TouchPhase::Moved,
                          {260 + 80 * std::sin(t), 220 + 80 * std::cos(t)},
                          {1, 1}},
                         {1, engine::TouchPhase::Moved, {960 + step % 300, 360}, {1, 0}}};
            writer.Add(s);
            if (step % 50 == 0)
                writer.Check(static_cast<uint64_t>(step), static_cast<uint64_t>(step));
        }
        writer.Close(3000, 1, false);
        state.counters["kb"] = static_cast<double>(writer.Bytes().size()) / 1024.0;
    }
}
BENCHMARK(BM_WriteMinuteOfSettlings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
