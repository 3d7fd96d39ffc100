#pragma once

#include <cstdint>

namespace engine {

class World;

// A digest of the running simulation: every object of the running scenes in hierarchy order,
// its transform and activity, and the visited fields of its components. Two runs with the same
// seed and inputs give the same digest.
uint64_t StateHash(const World& world);

}  // namespace engine
