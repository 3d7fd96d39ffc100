#pragma once

#include <memory>

#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_settings.h"

namespace engine {

// Voxelises walkable geometry with Recast, carves the obstacles out, and bakes a single-tile
// Detour mesh.
class NavMeshBuilder {
public:
    // Null (with the reason logged) when the settings are unusable or nothing is walkable.
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavSettings& settings);
};

}  // namespace engine
