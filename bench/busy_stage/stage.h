#pragma once

#include <vector>

#include "bench/busy_stage/layout.h"

namespace busy_stage {

// How enemies move: swept and slid by hand every step, or as dynamic bodies whose velocity the
// physics step integrates (as the game's characters move).
enum class Movement { Kinematic, Dynamic };

struct RunResult {
    std::vector<double> stepSeconds;
    std::vector<double> bakeSeconds;
    int polygons = 0;
    int vertices = 0;
    int fired = 0;
    int hits = 0;
    int staticHits = 0;
    int expired = 0;
    // Closest pair of enemy centres (horizontal) at the end, and the mean distance to the player.
    double minSpacing = 0;
    double meanPlayerDistance = 0;
};

// Builds the level in a fresh engine world, bakes its navigation mesh, and runs `steps` steps.
RunResult Run(const Layout& layout, Movement movement, int steps);

}  // namespace busy_stage
