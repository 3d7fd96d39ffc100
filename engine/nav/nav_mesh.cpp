#include "engine/nav/nav_mesh.h"

namespace engine {
namespace {

// Enough search nodes for a corridor of kMaxPathPolys on a cluttered stage.
constexpr int kMaxSearchNodes = 8192;
// A target this close (horizontally) to its nearest mesh point counts as on the mesh.
constexpr float kOnMeshTolerance = 0.01f;

const float* Ptr(const Vec3& v) {
    return &v.x;
}
float* Ptr(Vec3& v) {
    return &v.x;
}
float HorizontalDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Create(unsigned char* data, int size,
                                         const NavSettings& settings) {
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // The mesh only owns the data once init succeeded.
        if (mesh) dtFreeNavMesh(mesh);
        dtFree(data);
        return nullptr;
    }
    return std::unique_ptr<NavMesh>(new NavMesh(mesh, settings));
}

NavMesh::NavMesh(dtNavMesh* mesh, const NavSettings& settings)
    : _settings(settings), _mesh(mesh), _query(dtAllocNavMeshQuery()) {
    _query->init(_mesh, kMaxSearchNodes);
    _filter.setIncludeFlags(kWalkableFlag);
    _filter.setExcludeFlags(0);
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

dtPolyRef NavMesh::FindEnd(Vec3 position, Vec3& nearest) const {
    const Vec3 extents(kEndSearchDistance, _settings.AgentHeight, kEndSearchDistance);
    dtPolyRef ref = 0;
    nearest = position;
    _query->findNearestPoly(Ptr(position), Ptr(extents), &_filter, &ref, Ptr(nearest));
    // The search box reaches farther than the distance along its diagonals.
    if (ref && HorizontalDistance(nearest, position) > kEndSearchDistance) return 0;
    return ref;
}

dtPolyRef NavMesh::FindNearest(Vec3 position, float radius, Vec3& nearest) const {
    const Vec3 extents(radius);
    dtPolyRef ref = 0;
    Vec3 point = position;
    _query->findNearestPoly(Ptr(position), Ptr(extents), &_filter, &ref, Ptr(point));
    if (!ref || glm::distance(point, position) > radius) return 0;
    nearest = point;
    return ref;
}

bool NavMesh::SamplePosition(Vec3 source, float maxDistance, NavHit& hit) const {
    hit = NavHit{};
    Vec3 nearest;
    if (maxDistance < 0 || !FindNearest(source, maxDistance, nearest)) return false;
    hit.Hit = true;
    hit.Position = nearest;
    hit.Distance = glm::distance(source, nearest);
    return true;
}

NavPathStatus NavMesh::PlanCorridor(dtPolyRef startRef, Vec3 start, Vec3 target,
                                    std::vector<dtPolyRef>& polys, Vec3& end) const {
    polys.clear();
    Vec3 snapped = target;
    const dtPolyRef endRef = FindEnd(target, snapped);
    if (!startRef || !endRef) return NavPathStatus::Invalid;

    polys.resize(kMaxPathPolys);
    int count = 0;
    _query->findPath(startRef, endRef, Ptr(start), Ptr(snapped), &_filter, polys.data(), &count,
                     kMaxPathPolys);
    polys.resize(static_cast<size_t>(count));
    if (count == 0) return NavPathStatus::Invalid;

    if (polys.back() != endRef) {
        // Unreachable: the search stopped on the polygon nearest to the target.
        _query->closestPointOnPoly(polys.back(), Ptr(snapped), Ptr(end), nullptr);
        return NavPathStatus::Partial;
    }
    end = snapped;
    return HorizontalDistance(snapped, target) <= kOnMeshTolerance ? NavPathStatus::Complete
                                                                   : NavPathStatus::Partial;
}

void NavMesh::StraightPath(Vec3 start, Vec3 end, const dtPolyRef* polys, int count,
                           std::vector<Vec3>& corners) const {
    corners.resize(kMaxPathPolys);
    int cornerCount = 0;
    _query->findStraightPath(Ptr(start), Ptr(end), polys, count, Ptr(corners[0]), nullptr, nullptr,
                             &cornerCount, kMaxPathPolys);
    corners.resize(static_cast<size_t>(cornerCount));
}

NavPathStatus NavMesh::CalculatePath(Vec3 from, Vec3 to, NavPath& path) const {
    path.Corners.clear();
    Vec3 start = from;
    const dtPolyRef startRef = FindEnd(from, start);

    std::vector<dtPolyRef> polys;
    Vec3 end(0);
    path.Status = PlanCorridor(startRef, start, to, polys, end);
    if (path.Status != NavPathStatus::Invalid)
        StraightPath(start, end, polys.data(), static_cast<int>(polys.size()), path.Corners);
    return path.Status;
}

int NavMesh::PolygonCount() const {
    int count = 0;
    const dtNavMesh& mesh = *_mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t)
        if (const dtMeshTile* tile = mesh.getTile(t); tile && tile->header)
            count += tile->header->polyCount;
    return count;
}

int NavMesh::VertexCount() const {
    int count = 0;
    const dtNavMesh& mesh = *_mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t)
        if (const dtMeshTile* tile = mesh.getTile(t); tile && tile->header)
            count += tile->header->vertCount;
    return count;
}

NavDebugGeometry NavMesh::DebugGeometry() const {
    NavDebugGeometry out;
    const dtNavMesh& mesh = *_mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        auto vertex = [&](const float* v) { return Vec3(v[0], v[1], v[2]); };
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (unsigned j = 0; j < detail.triCount; ++j) {
                const unsigned char* tri = &tile->detailTris[(detail.triBase + j) * 4];
                for (int k = 0; k < 3; ++k) {
                    const float* v =
                        tri[k] < poly.vertCount
                            ? &tile->verts[poly.verts[tri[k]] * 3]
                            : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
                    out.Triangles.push_back(vertex(v));
                }
            }
            for (int e = 0; e < poly.vertCount; ++e) {
                // An inner edge belongs to both its polygons; the lower index draws it.
                const unsigned short neighbour = poly.neis[e];
                if (neighbour != 0 && !(neighbour & DT_EXT_LINK) && neighbour - 1 < p) continue;
                out.Edges.push_back(vertex(&tile->verts[poly.verts[e] * 3]));
                out.Edges.push_back(vertex(&tile->verts[poly.verts[(e + 1) % poly.vertCount] * 3]));
            }
        }
    }
    return out;
}

}  // namespace engine
