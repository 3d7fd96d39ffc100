#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_path.h"
#include "engine/nav/nav_settings.h"

namespace engine::nav_detail {

// Longest polygon corridor a path may have; longer paths end partial.
inline constexpr int kMaxPathPolys = 256;
// Every polygon is of the one walkable area (id 0) and carries this flag.
inline constexpr unsigned short kWalkableFlag = 1;

// The Detour mesh behind a NavMesh, its query and the building blocks agents walk with. Every
// Detour call's status is checked: a failed one finds nothing.
class DetourMesh {
public:
    // A mesh of no tiles yet, laid out by params; null when Detour refuses the layout.
    static std::unique_ptr<DetourMesh> Create(const dtNavMeshParams& params,
                                              const NavSettings& settings);
    ~DetourMesh();
    DetourMesh(const DetourMesh&) = delete;
    DetourMesh& operator=(const DetourMesh&) = delete;

    // Takes the tile data (allocated with dtAlloc) in every case; false when Detour refuses it.
    bool AddTile(unsigned char* data, int size);

    const NavSettings& Settings() const { return _settings; }
    const dtNavMesh& Mesh() const { return *_mesh; }
    dtNavMeshQuery& Query() const { return *_query; }
    const dtQueryFilter& Filter() const { return _filter; }

    // Nearest polygon within a sphere of the given radius; 0 when there is none.
    dtPolyRef FindNearest(Vec3 position, float radius, Vec3& nearest) const;
    // The polygon of a path end and the point on it; 0 when the end is too far from the mesh.
    dtPolyRef FindEnd(Vec3 position, Vec3& nearest) const;
    // Polygons from start (on startRef) towards target, and where the path ends.
    NavPathStatus PlanCorridor(dtPolyRef startRef, Vec3 start, Vec3 target,
                               std::vector<dtPolyRef>& polys, Vec3& end) const;
    // The straight path through a corridor, start and end included; false when Detour fails.
    bool StraightPath(Vec3 start, Vec3 end, const dtPolyRef* polys, int count,
                      std::vector<Vec3>& corners) const;

private:
    DetourMesh(dtNavMesh* mesh, dtNavMeshQuery* query, const NavSettings& settings);

    NavSettings _settings;
    dtNavMesh* _mesh;
    dtNavMeshQuery* _query;
    dtQueryFilter _filter;
};

// An agent's corridor, kept out of the agent's header.
struct Corridor {
    dtPathCorridor path;
};

}  // namespace engine::nav_detail
