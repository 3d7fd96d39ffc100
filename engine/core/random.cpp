/*
 * Draws the simulation's random numbers from one seeded generator and shapes them into ranges and
 * directions. Raw draws come from Next, which counts them; the FromDraw functions are pure
 * mappings from a draw to a value. Adding, removing or reordering a draw shifts every later result
 * of the same seed.
 */
#include "engine/core/random.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
uint64_t g_seed = 0;
uint64_t g_draws = 0;
}  // namespace

std::mt19937_64& Random::Engine() {
    // Starts from 0, the same value as g_seed, so CurrentSeed is right even before Seed is called.
    static std::mt19937_64 engine(0);
    return engine;
}

void Random::Seed(uint64_t seed) {
    g_seed = seed;
    g_draws = 0;
    Engine().seed(seed);
}

uint64_t Random::CurrentSeed() {
    return g_seed;
}
uint64_t Random::DrawsSinceSeed() {
    return g_draws;
}
uint64_t Random::Next() {
    ++g_draws;
    return Engine()();
}

// The distributions are written out rather than taken from <random>, whose algorithms differ
// between standard libraries: a seed must mean the same run everywhere.
float Random::ValueFromDraw(uint64_t draw) {
    // Keeps the top 24 bits, as many as a float holds exactly. The largest result is 16777215 /
    // 16777216, just below 1.
    return static_cast<float>(draw >> 40) * (1.0f / 16777216.0f);
}

float Random::ValueInclusiveFromDraw(uint64_t draw) {
    return static_cast<float>(draw >> 40) * (1.0f / 16777215.0f);
}

float Random::RangeFromDraw(float min, float max, uint64_t draw) {
    return min + (max - min) * ValueInclusiveFromDraw(draw);
}

std::optional<int> Random::RangeFromDraw(int min, int max, uint64_t draw) {
    if (max <= min) return min;
    // Taken in 64 bits, as the distance between two ints may not fit in an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    if (draw >= limit) return std::nullopt;
    // For [10, 16) the span is 6, and a draw of 20 leaves 2, giving 12.
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    return ValueFromDraw(Next());
}

float Random::ValueInclusive() {
    return ValueInclusiveFromDraw(Next());
}

float Random::Range(float min, float max) {
    return RangeFromDraw(min, max, Next());
}

int Random::Range(int min, int max) {
    // An empty range takes no draw, so the count does not move.
    if (max <= min) return min;
    for (;;)
        if (std::optional<int> value = RangeFromDraw(min, max, Next())) return *value;
}

Vec2 Random::InsideUnitCircle() {
    float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 gives
    // radius 0.5, the circle that holds a quarter of the area.
    float radius = std::sqrt(ValueInclusive());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vec3 Random::OnUnitSphereFromDraws(uint64_t first, uint64_t second) {
    // Equal slices of height have equal area on a sphere, so a uniform z gives uniform directions.
    float z = RangeFromDraw(-1.0f, 1.0f, first);
    float angle = ValueFromDraw(second) * 2.0f * std::numbers::pi_v<float>;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vec3 Random::OnUnitSphere() {
    // Drawn in its own statement, because the order in which a call's arguments are evaluated is
    // not fixed.
    const uint64_t first = Next();
    return OnUnitSphereFromDraws(first, Next());
}

Vec3 Random::InsideUnitSphere() {
    // The cube root does for volume what the square root does for area: 0.125 gives radius 0.5.
    return OnUnitSphere() * std::cbrt(ValueInclusive());
}

}  // namespace engine
