#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "engine/core/math.h"

namespace engine {

// The one shared generator of the simulation. Seeded from the command line, so that the same seed
// and the same inputs replay the same run. Nothing else in the simulation draws random numbers.
class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    // Raw draws taken since the last Seed: with the seed, the generator's whole state.
    static uint64_t DrawsSinceSeed();
    // Uniform in [0, 1).
    static float Value();
    // Uniform in [0, 1], both ends reachable.
    static float ValueInclusive();
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    // Raw 64-bit draw, for hashing-style uses such as shuffles.
    static uint64_t Next();

    // What one raw draw maps to, public so that the ends of the ranges can be checked.
    static float ValueFromDraw(uint64_t draw);           // [0, 1)
    static float ValueInclusiveFromDraw(uint64_t draw);  // [0, 1]
    static float RangeFromDraw(float min, float max, uint64_t draw);
    // The integer of [min, max) a draw gives; nothing for a draw in the rejected top, which would
    // make the low values likelier (Range draws again).
    static std::optional<int> RangeFromDraw(int min, int max, uint64_t draw);
    // The point of the unit sphere two raw draws give, so that presentation, which draws from
    // generators of its own, spreads its directions as the simulation does.
    static Vec3 OnUnitSphereFromDraws(uint64_t first, uint64_t second);

private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
