#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/nav/nav_debug_geometry.h"
#include "engine/nav/nav_hit.h"
#include "engine/nav/nav_path.h"
#include "engine/nav/nav_settings.h"

namespace engine {

namespace nav_detail {
class DetourMesh;
}

// A built navigation mesh and the queries on it. Queries share one search state, so a mesh is
// used from one thread at a time (the game thread).
class NavMesh {
public:
    // How far (horizontally) a path's ends may lie from the mesh.
    static constexpr float kEndSearchDistance = 2.0f;

    explicit NavMesh(std::unique_ptr<nav_detail::DetourMesh> mesh);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavSettings& Settings() const;

    // The nearest walkable point within maxDistance of source.
    bool SamplePosition(Vec3 source, float maxDistance, NavHit& hit) const;
    // Both ends must lie within kEndSearchDistance (horizontally) and an agent height
    // (vertically) of the mesh, or the path is invalid.
    NavPathStatus CalculatePath(Vec3 from, Vec3 to, NavPath& path) const;
    NavDebugGeometry DebugGeometry() const;
    int PolygonCount() const;
    int VertexCount() const;

    // What agents walk on.
    const nav_detail::DetourMesh& Detail() const { return *_mesh; }

private:
    std::unique_ptr<nav_detail::DetourMesh> _mesh;
};

}  // namespace engine
