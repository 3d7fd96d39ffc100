/*
 * Makes the stage's level from a seed by drawing candidates from one random stream and throwing
 * away those that break a spacing rule. Obstacles come first and the spawns go on from where the
 * stream then stands, so a change to the obstacle rules or to the number or order of draws moves
 * the spawns too. The checksum sums up the result so that such a change shows.
 */
#include "bench/busy_stage/layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace busy_stage {
namespace {

constexpr double kFloorHalf = 30.0;
constexpr int kObstacles = 100;
// Measured from the centre to an obstacle's nearest edge; the player's circle has a radius of 4,
// so 2 m stay free around it.
constexpr double kClearRadius = 6.0;
constexpr double kObstacleGap = 1.5;
constexpr double kWallMargin = 1.5;
constexpr double kSpawnEdge = 1.0;
constexpr double kSpawnMinRadius = 10.0;
// Twice the capsules' radius of 0.4, measured from the spawn point to the obstacle's edge.
constexpr double kSpawnObstacleClear = 0.8;
constexpr double kSpawnSeparation = 1.0;
constexpr int kMaxAttempts = 100000;

// Zero inside the footprint or on its edge. For an obstacle 2 wide at cx = 10, a point at x = 12
// has dx = 2 - 1 = 1.
double DistanceToFootprint(const Obstacle& o, double x, double z) {
    const double dx = std::max(std::abs(x - o.cx) - o.w / 2, 0.0);
    const double dz = std::max(std::abs(z - o.cz) - o.d / 2, 0.0);
    return std::hypot(dx, dz);
}

}  // namespace

XorShift32::XorShift32(uint32_t seed) : _state(seed ^ 0x9E3779B9u) {
    // Zero would stay zero through every shift and xor, so that one seed starts from 1 instead.
    if (_state == 0) _state = 1;
}

uint32_t XorShift32::Next() {
    uint32_t x = _state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    _state = x;
    return x;
}

double Layout::Checksum() const {
    double sum = 0;
    for (size_t i = 0; i < obstacles.size(); ++i) {
        const Obstacle& o = obstacles[i];
        // Weights by position and by field make a swapped order or a mixed-up width and depth show
        // in the sum. Spawn weights start at 101, following the 100 obstacles.
        sum += static_cast<double>(i + 1) * (o.cx + 2 * o.cz + 3 * o.w + 5 * o.d);
    }
    for (size_t j = 0; j < spawns.size(); ++j)
        sum += static_cast<double>(101 + j) * (spawns[j].x + 2 * spawns[j].z);
    return sum;
}

Layout Generate(uint32_t seed, int n) {
    XorShift32 rng(seed);
    Layout layout;
    const double span = 2 * (kFloorHalf - kWallMargin);
    for (int attempt = 0; static_cast<int>(layout.obstacles.size()) < kObstacles; ++attempt) {
        if (attempt == kMaxAttempts) throw std::runtime_error("obstacles: out of attempts");
        Obstacle o;
        // All four numbers are drawn before any test, so a rejected candidate uses up four draws
        // as well. Sides lie in [1, 3), and the centre's range shrinks with the size: at w = 2 it
        // is -27.5 to 27.5, keeping the edges within 28.5.
        o.w = 1 + 2 * rng.Unit();
        o.d = 1 + 2 * rng.Unit();
        o.cx = -kFloorHalf + kWallMargin + o.w / 2 + (span - o.w) * rng.Unit();
        o.cz = -kFloorHalf + kWallMargin + o.d / 2 + (span - o.d) * rng.Unit();
        if (DistanceToFootprint(o, 0, 0) < kClearRadius) continue;
        // The larger of the two axis gaps decides, so a gap of 1.5 along either axis is enough.
        const bool apart =
            std::all_of(layout.obstacles.begin(), layout.obstacles.end(), [&](const Obstacle& p) {
                return std::max(std::abs(o.cx - p.cx) - (o.w + p.w) / 2,
                                std::abs(o.cz - p.cz) - (o.d + p.d) / 2) >= kObstacleGap;
            });
        if (apart) layout.obstacles.push_back(o);
    }
    const double low = -kFloorHalf + kSpawnEdge;
    const double spawnSpan = 2 * (kFloorHalf - kSpawnEdge);
    // A smaller n yields the first spawns of a larger one for the same seed, as the draws and
    // tests are the same up to there.
    for (int attempt = 0; static_cast<int>(layout.spawns.size()) < n; ++attempt) {
        if (attempt == kMaxAttempts) throw std::runtime_error("spawns: out of attempts");
        Spawn s;
        s.x = low + spawnSpan * rng.Unit();
        s.z = low + spawnSpan * rng.Unit();
        if (std::hypot(s.x, s.z) < kSpawnMinRadius) continue;
        if (std::any_of(layout.obstacles.begin(), layout.obstacles.end(), [&](const Obstacle& o) {
                return DistanceToFootprint(o, s.x, s.z) < kSpawnObstacleClear;
            }))
            continue;
        if (std::any_of(layout.spawns.begin(), layout.spawns.end(), [&](const Spawn& p) {
                return std::hypot(s.x - p.x, s.z - p.z) < kSpawnSeparation;
            }))
            continue;
        layout.spawns.push_back(s);
    }
    return layout;
}

}  // namespace busy_stage
