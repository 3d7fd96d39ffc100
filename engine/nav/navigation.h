#pragma once

#include "engine/core/math.h"
#include "engine/nav/nav_hit.h"
#include "engine/nav/nav_path.h"

namespace engine {

// Queries on the current world's active navigation mesh. Without a mesh nothing is found.
class Navigation {
public:
    // The nearest walkable point within maxDistance of source.
    static bool SamplePosition(Vec3 source, float maxDistance, NavHit& hit);
    // True unless the path is invalid.
    static bool CalculatePath(Vec3 from, Vec3 to, NavPath& path);
    static bool HasMesh();
};

}  // namespace engine
