#pragma once

#include <cmath>

#include "engine/core/math.h"
#include "engine/nav/nav_geometry.h"

// A 20 m square floor split by a wall obstacle along z (x in [-1, 1], z in [-6, 6]), so that
// crossing from west to east means walking round one of its ends; and a 4 m island floor at
// x = 30 that nothing connects to.
namespace arena {

inline constexpr engine::Vec3 kWest{-5, 0, 0};
inline constexpr engine::Vec3 kEast{5, 0, 0};
inline constexpr engine::Vec3 kIsland{30, 0, 0};
inline constexpr float kWallHalfX = 1, kWallHalfZ = 6;

inline bool InWall(engine::Vec3 p, float margin = 0) {
    return std::abs(p.x) < kWallHalfX + margin && std::abs(p.z) < kWallHalfZ + margin;
}

inline engine::NavGeometry Geometry() {
    using engine::NavSurface;
    engine::NavGeometry g;
    g.AddBox(NavSurface::Walkable, {0, -0.5f, 0}, {10, 0.5f, 10});
    g.AddBox(NavSurface::Obstacle, {0, 1, 0}, {kWallHalfX, 1, kWallHalfZ});
    g.AddBox(NavSurface::Walkable, {30, -0.5f, 0}, {2, 0.5f, 2});
    return g;
}

}  // namespace arena
