#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Complete: the path ends at the requested point. Partial: it ends at the reachable point nearest
// to it (the point lies off the mesh, or on a part not connected to the start). Invalid: no path
// (the start or the target is not near the mesh).
enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    // The straight path: start, every turning point, end.
    std::vector<Vec3> corners;

    float Length() const;
};

}  // namespace engine
