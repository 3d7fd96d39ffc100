#pragma once

#include <cstdint>
#include <vector>

namespace busy_stage {

// xorshift32 (13, 17, 5) seeded as the workload states.
class XorShift32 {
public:
    explicit XorShift32(uint32_t seed);
    uint32_t Next();
    // In [0, 1).
    double Unit() { return Next() / 4294967296.0; }

private:
    uint32_t _state;
};

struct Obstacle {
    double cx, cz, w, d;
};

struct Spawn {
    double x, z;
};

// The seeded level: 100 box obstacles, then n spawn points, from one stream.
struct Layout {
    std::vector<Obstacle> obstacles;
    std::vector<Spawn> spawns;

    double Checksum() const;
};

// Throws std::runtime_error when a generator runs out of attempts.
Layout Generate(uint32_t seed, int n);

}  // namespace busy_stage
