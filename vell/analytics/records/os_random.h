#pragma once

#include <cstdint>

namespace vell {

// From the operating system's randomness, never from the game's shared generator: analytics
// must not change what the simulation draws.
std::uint64_t OsRandom64();
// In [0, 1).
double OsRandomUnit();

}  // namespace vell
