#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// The mesh as plain vertex lists for a debug renderer.
struct NavDebugGeometry {
    // Three vertices per triangle of the walkable surface (with its height detail).
    std::vector<Vec3> triangles;
    // Two vertices per polygon edge; an edge shared by two polygons appears once.
    std::vector<Vec3> edges;
};

}  // namespace engine
