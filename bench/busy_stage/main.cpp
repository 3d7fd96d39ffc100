// The busy-stage workload: a 60 m x 60 m floor with 100 seeded obstacles, N capsule enemies that
// path to an orbiting player, separate, collide and fire projectiles, for 3,000 fixed steps.
// Prints one summary line per run. Goals, one thread: N = 100 mean step <= 0.8 ms and
// p99 <= 2 ms, N = 40 mean <= 0.35 ms, navmesh bake (median of 5) <= 25 ms, peak RSS <= 50 MB.
//
//   busy_stage                       N = 40 and 100, seed 12345, both movements
//   busy_stage --n 40 --steps 200    a short run (CI)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "bench/busy_stage/layout.h"
#include "bench/busy_stage/stage.h"

using namespace busy_stage;

namespace {

struct Options {
    std::vector<int> counts{40, 100};
    uint32_t seed = 12345;
    int steps = 3000;
    std::string movement = "both";
};

// The workload's own figures for seed 12345 (fired, Bullet crowd), for the sanity check.
int ExpectedFired(int n) {
    return n == 40 ? 2237 : n == 100 ? 5568 : 0;
}

double NearestRank(std::vector<double> values, double percent) {
    std::sort(values.begin(), values.end());
    const size_t rank = static_cast<size_t>(std::ceil(percent / 100.0 * values.size()));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One run in this process; returns non-zero when a sanity check fails.
int RunOne(const Options& options, int n, Movement movement) {
    const Layout layout = Generate(options.seed, n);
    const RunResult r = Run(layout, movement, options.steps);
    const double wall = std::accumulate(r.stepSeconds.begin(), r.stepSeconds.end(), 0.0);
    const double bakeMedian = NearestRank(r.bakeSeconds, 50);
    const bool kinematic = movement == Movement::Kinematic;
    std::printf(
        "peer vellgame%s N=%d step_ms_mean=%.4f p99=%.4f bake_ms=%.2f fired=%d hits=%d "
        "wall_s=%.3f p50=%.4f max=%.4f bake_first_ms=%.2f static_hits=%d expired=%d polygons=%d "
        "vertices=%d min_spacing=%.3f mean_player_dist=%.2f peak_rss_mb=%.1f steps=%d seed=%u "
        "checksum=%.2f\n",
        kinematic ? "" : "/dynamic", n, wall * 1000 / static_cast<double>(options.steps),
        NearestRank(r.stepSeconds, 99) * 1000, bakeMedian * 1000, r.fired, r.hits, wall,
        NearestRank(r.stepSeconds, 50) * 1000,
        *std::max_element(r.stepSeconds.begin(), r.stepSeconds.end()) * 1000,
        r.bakeSeconds.front() * 1000, r.staticHits, r.expired, r.polygons, r.vertices, r.minSpacing,
        r.meanPlayerDistance, PeakRssMb(), options.steps, options.seed, layout.Checksum());
    std::fflush(stdout);
    int failures = 0;
    if (r.minSpacing < 0.6) {
        std::printf("  sanity: two enemy centres %.3f m apart (below 0.6 m)\n", r.minSpacing);
        ++failures;
    }
    // The workload's reference checksums of its layout generator.
    const double reference = n == 40 ? 83496.59 : n == 100 ? 53519.21 : 0;
    if (options.seed == 12345 && reference != 0 && std::abs(layout.Checksum() - reference) > 0.05) {
        std::printf("  sanity: layout checksum %.4f, expected %.2f\n", layout.Checksum(),
                    reference);
        ++failures;
    }
    const int expected = ExpectedFired(n);
    if (options.seed == 12345 && options.steps == 3000 && expected > 0 &&
        r.fired < 0.8 * expected) {
        std::printf("  sanity: fired %d, below 0.8 x %d\n", r.fired, expected);
        ++failures;
    }
    return failures;
}

// Each run in a child of its own, so that its peak resident size is its own.
int RunIsolated(const Options& options, int n, Movement movement) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return RunOne(options, n, movement);
    if (child == 0) _exit(RunOne(options, n, movement) == 0 ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"The busy-stage workload"};
    app.add_option("--n", options.counts, "Enemy counts, one run each");
    app.add_option("--seed", options.seed);
    app.add_option("--steps", options.steps)->check(CLI::PositiveNumber);
    app.add_option("--movement", options.movement)
        ->check(CLI::IsMember({"kinematic", "dynamic", "both"}));
    CLI11_PARSE(app, argc, argv);

    int failures = 0;
    for (int n : options.counts) {
        if (options.movement != "dynamic") failures += RunIsolated(options, n, Movement::Kinematic);
        if (options.movement != "kinematic") failures += RunIsolated(options, n, Movement::Dynamic);
    }
    return failures == 0 ? 0 : 1;
}
