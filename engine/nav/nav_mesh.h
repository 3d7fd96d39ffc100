#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_debug_geometry.h"
#include "engine/nav/nav_hit.h"
#include "engine/nav/nav_path.h"
#include "engine/nav/nav_settings.h"

namespace engine {

// A built navigation mesh and the queries on it. Queries share one search state, so a mesh is
// used from one thread at a time (the game thread).
class NavMesh {
public:
    // Longest polygon corridor a path may have; longer paths end partial.
    static constexpr int kMaxPathPolys = 256;
    // Every polygon is of the one walkable area (id 0) and carries this flag.
    static constexpr unsigned short kWalkableFlag = 1;
    static constexpr float kEndSearchDistance = 2.0f;

    // Takes the Detour tile data (allocated with dtAlloc). Null when Detour refuses it.
    static std::unique_ptr<NavMesh> Create(unsigned char* data, int size,
                                           const NavSettings& settings);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavSettings& Settings() const { return _settings; }

    // The nearest walkable point within maxDistance of source.
    bool SamplePosition(Vec3 source, float maxDistance, NavHit& hit) const;
    // Both ends must lie within kEndSearchDistance (horizontally) and an agent height
    // (vertically) of the mesh, or the path is invalid.
    NavPathStatus CalculatePath(Vec3 from, Vec3 to, NavPath& path) const;
    NavDebugGeometry DebugGeometry() const;
    int PolygonCount() const;
    int VertexCount() const;

    // --- Building blocks for agents.
    dtNavMeshQuery& Query() const { return *_query; }
    const dtQueryFilter& Filter() const { return _filter; }
    // Nearest polygon within a sphere of the given radius; 0 when there is none.
    dtPolyRef FindNearest(Vec3 position, float radius, Vec3& nearest) const;
    // Polygons from start (on startRef) towards target, and where the path ends.
    NavPathStatus PlanCorridor(dtPolyRef startRef, Vec3 start, Vec3 target,
                               std::vector<dtPolyRef>& polys, Vec3& end) const;
    // The straight path through a corridor, start and end included.
    void StraightPath(Vec3 start, Vec3 end, const dtPolyRef* polys, int count,
                      std::vector<Vec3>& corners) const;

private:
    NavMesh(dtNavMesh* mesh, const NavSettings& settings);
    // The polygon of a path end and the point on it; 0 when the end is too far from the mesh.
    dtPolyRef FindEnd(Vec3 position, Vec3& nearest) const;

    NavSettings _settings;
    dtNavMesh* _mesh;
    dtNavMeshQuery* _query;
    dtQueryFilter _filter;
};

}  // namespace engine
