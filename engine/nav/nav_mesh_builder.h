#pragma once

#include <memory>

#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_settings.h"

namespace engine {

// Voxelises walkable geometry with Recast, carves the obstacles out, and bakes a tiled Detour
// mesh, its tiles on a few threads (no more than the cores). The mesh is the same whatever the
// number of threads.
class NavMeshBuilder {
public:
    // Null (with the reason logged) when the settings are unusable or nothing is walkable.
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavSettings& settings);
    // The same on at most maxThreads threads (at least one).
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavSettings& settings,
                                          unsigned maxThreads);
};

}  // namespace engine
