/*
 * Wraps one Detour navigation mesh and the query that searches it, turning Detour's status codes
 * into null, false, 0 or Invalid. Create builds both empty, and AddTile then fills the mesh.
 * PlanCorridor snaps the target with FindEnd and asks the query for a chain of polygons;
 * StraightPath pulls the corner points out of such a chain. The searches share one filter set up
 * in the constructor, and the query works on the mesh, so the mesh must outlive it.
 */
#include "engine/nav/detail/detour_mesh.h"

#include <DetourAlloc.h>
#include <DetourStatus.h>

namespace engine::nav_detail {
namespace {

// Enough search nodes for a corridor of kMaxPathPolys on a cluttered stage.
constexpr int kMaxSearchNodes = 8192;
// A target this close (horizontally) to its nearest mesh point counts as on the mesh.
constexpr float kOnMeshTolerance = 0.01f;
// How far (horizontally) a path end may lie from the mesh.
constexpr float kEndSearchDistance = 2.0f;

// Detour takes points as three consecutive floats, so this relies on x, y and z lying next to each
// other in Vec3.
const float* Ptr(const Vec3& v) {
    return &v.x;
}
float* Ptr(Vec3& v) {
    return &v.x;
}
// Height is ignored: (0, 0, 0) and (3, 10, 4) are 5 apart.
float HorizontalDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

std::unique_ptr<DetourMesh> DetourMesh::Create(const dtNavMeshParams& params,
                                               const NavSettings& settings) {
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        if (mesh) dtFreeNavMesh(mesh);
        return nullptr;
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // From here a failure has two objects to release, the query before the mesh it was given.
    if (!query || dtStatusFailed(query->init(mesh, kMaxSearchNodes))) {
        if (query) dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    return std::unique_ptr<DetourMesh>(new DetourMesh(mesh, query, settings));
}

bool DetourMesh::AddTile(unsigned char* data, int size) {
    // DT_TILE_FREE_DATA makes the mesh free the buffer itself, so after success the caller must
    // not touch its ownership again.
    if (dtStatusFailed(_mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        // The mesh only owns the data once it took the tile.
        dtFree(data);
        return false;
    }
    return true;
}

DetourMesh::DetourMesh(dtNavMesh* mesh, dtNavMeshQuery* query, const NavSettings& settings)
    : _settings(settings), _mesh(mesh), _query(query) {
    // A polygon passes when it shares a flag with the include set, so one baked without
    // kWalkableFlag would be invisible to the searches.
    _filter.setIncludeFlags(kWalkableFlag);
    _filter.setExcludeFlags(0);
}

DetourMesh::~DetourMesh() {
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

dtPolyRef DetourMesh::FindEnd(Vec3 position, Vec3& nearest) const {
    // These are half extents: the box reaches 2 to each side and one agent height up and down.
    const Vec3 extents(kEndSearchDistance, _settings.agentHeight, kEndSearchDistance);
    dtPolyRef ref = 0;
    nearest = position;
    if (dtStatusFailed(
            _query->findNearestPoly(Ptr(position), Ptr(extents), &_filter, &ref, Ptr(nearest))))
        return 0;
    // The search box reaches farther than the distance along its diagonals.
    if (ref && HorizontalDistance(nearest, position) > kEndSearchDistance) return 0;
    // Still 0 when the search succeeded but found no polygon in the box. An offset of (1.9, 1.9)
    // lies in the box but about 2.69 away, so it was turned down above.
    return ref;
}

// Writes nearest only on success, so a caller can preset it with a fallback; FindEnd overwrites it
// either way.
dtPolyRef DetourMesh::FindNearest(Vec3 position, float radius, Vec3& nearest) const {
    const Vec3 extents(radius);
    dtPolyRef ref = 0;
    Vec3 point = position;
    if (dtStatusFailed(
            _query->findNearestPoly(Ptr(position), Ptr(extents), &_filter, &ref, Ptr(point))))
        return 0;
    if (!ref || glm::distance(point, position) > radius) return 0;
    nearest = point;
    return ref;
}

NavPathStatus DetourMesh::PlanCorridor(dtPolyRef startRef, Vec3 start, Vec3 target,
                                       std::vector<dtPolyRef>& polys, Vec3& end) const {
    polys.clear();
    Vec3 snapped = target;
    const dtPolyRef endRef = FindEnd(target, snapped);
    if (!startRef || !endRef) return NavPathStatus::Invalid;

    // Detour writes into a raw array, so the vector gets its full size first and is cut to the
    // real count afterwards.
    polys.resize(kMaxPathPolys);
    int count = 0;
    const dtStatus status = _query->findPath(startRef, endRef, Ptr(start), Ptr(snapped), &_filter,
                                             polys.data(), &count, kMaxPathPolys);
    // A path that is partial or filled the buffer still carries Detour's success bit, so its
    // polygons are kept.
    if (dtStatusFailed(status)) count = 0;
    polys.resize(static_cast<size_t>(count));
    if (count == 0) return NavPathStatus::Invalid;

    if (polys.back() != endRef) {
        // Unreachable (or the corridor ran out of room): it stops on the polygon nearest to the
        // target.
        if (dtStatusFailed(
                _query->closestPointOnPoly(polys.back(), Ptr(snapped), Ptr(end), nullptr)))
            return NavPathStatus::Invalid;
        return NavPathStatus::Partial;
    }
    end = snapped;
    // Reaching the end polygon is not enough: a target 0.5 beside the mesh gives Partial, one
    // 0.005 beside it Complete.
    return HorizontalDistance(snapped, target) <= kOnMeshTolerance ? NavPathStatus::Complete
                                                                   : NavPathStatus::Partial;
}

bool DetourMesh::StraightPath(Vec3 start, Vec3 end, const dtPolyRef* polys, int count,
                              std::vector<Vec3>& corners) const {
    // The buffer must be non-empty before corners[0] is taken; a failed call leaves corners empty.
    corners.resize(kMaxPathPolys);
    int cornerCount = 0;
    const dtStatus status =
        _query->findStraightPath(Ptr(start), Ptr(end), polys, count, Ptr(corners[0]), nullptr,
                                 nullptr, &cornerCount, kMaxPathPolys);
    if (dtStatusFailed(status)) cornerCount = 0;
    corners.resize(static_cast<size_t>(cornerCount));
    return cornerCount > 0;
}

}  // namespace engine::nav_detail
