/*
 * Answers nearest-point and path queries on a tiled Detour mesh and turns its polygons into
 * triangles and edges for drawing. The queries hand the search to the wrapped DetourMesh and shape
 * its answers into a hit or a path. The counts and the debug geometry walk the tile slots directly
 * instead, passing over slots without a header.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/nav/detail/detour_mesh.h"

namespace engine {

using nav_detail::DetourMesh;

namespace {

// Whether the polygon's edge leads to a polygon of another tile.
bool Linked(const dtMeshTile& tile, const dtPoly& poly, int edge) {
    // A polygon's links form a list through tile.links; side 0xff marks a link inside the same
    // tile.
    for (unsigned l = poly.firstLink; l != DT_NULL_LINK; l = tile.links[l].next)
        if (tile.links[l].edge == edge && tile.links[l].side != 0xff) return true;
    return false;
}

}  // namespace

NavMesh::NavMesh(std::unique_ptr<DetourMesh> mesh) : _mesh(std::move(mesh)) {}

// Defined here, where DetourMesh is complete, because unique_ptr needs the full type to delete it.
NavMesh::~NavMesh() = default;

const NavSettings& NavMesh::Settings() const {
    return _mesh->Settings();
}

bool NavMesh::SamplePosition(Vec3 source, float maxDistance, NavHit& hit) const {
    hit = NavHit{};
    Vec3 nearest;
    // A negative distance finds nothing; hit is already reset, so a failure leaves no old result
    // behind.
    if (maxDistance < 0 || !_mesh->FindNearest(source, maxDistance, nearest)) return false;
    hit.hit = true;
    hit.position = nearest;
    hit.distance = glm::distance(source, nearest);
    return true;
}

NavPathStatus NavMesh::CalculatePath(Vec3 from, Vec3 to, NavPath& path) const {
    path.corners.clear();
    Vec3 start = from;
    const dtPolyRef startRef = _mesh->FindEnd(from, start);

    std::vector<dtPolyRef> polys;
    Vec3 end(0);
    path.status = _mesh->PlanCorridor(startRef, start, to, polys, end);
    // A corridor without a straight path through it is of no use to the caller, so the status
    // drops to Invalid.
    if (path.status != NavPathStatus::Invalid &&
        !_mesh->StraightPath(start, end, polys.data(), static_cast<int>(polys.size()),
                             path.corners))
        path.status = NavPathStatus::Invalid;
    return path.status;
}

int NavMesh::PolygonCount() const {
    int count = 0;
    const dtNavMesh& mesh = _mesh->Mesh();
    for (int t = 0; t < mesh.getMaxTiles(); ++t)
        if (const dtMeshTile* tile = mesh.getTile(t); tile && tile->header)
            count += tile->header->polyCount;
    return count;
}

int NavMesh::VertexCount() const {
    int count = 0;
    const dtNavMesh& mesh = _mesh->Mesh();
    for (int t = 0; t < mesh.getMaxTiles(); ++t)
        if (const dtMeshTile* tile = mesh.getTile(t); tile && tile->header)
            count += tile->header->vertCount;
    return count;
}

NavDebugGeometry NavMesh::DebugGeometry() const {
    NavDebugGeometry out;
    const dtNavMesh& mesh = _mesh->Mesh();
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        auto vertex = [&](const float* v) { return Vec3(v[0], v[1], v[2]); };
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (unsigned j = 0; j < detail.triCount; ++j) {
                // Four bytes per triangle: three vertex indices and a flags byte, which is not
                // read here.
                const unsigned char* tri = &tile->detailTris[(detail.triBase + j) * 4];
                for (int k = 0; k < 3; ++k) {
                    // Indices below vertCount name the polygon's own corners, the rest its extra
                    // detail vertices. With vertCount 4 and vertBase 10, index 6 reads detail
                    // vertex 10 + 6 - 4 = 12.
                    const float* v =
                        tri[k] < poly.vertCount
                            ? &tile->verts[poly.verts[tri[k]] * 3]
                            : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
                    out.triangles.push_back(vertex(v));
                }
            }
            for (int e = 0; e < poly.vertCount; ++e) {
                // An inner edge belongs to both its polygons; the lower index draws it. An edge on
                // a tile's side belongs to both tiles; the one lower in x or z draws it, unless
                // nothing lies across.
                const unsigned short neighbour = poly.neis[e];
                if (neighbour & DT_EXT_LINK) {
                    const int side = neighbour & 0xff;
                    if ((side == 4 || side == 6) && Linked(*tile, poly, e)) continue;
                } else if (neighbour != 0 && neighbour - 1 < p) {
                    // neis holds the neighbour's index plus one, and 0 for none. Between polygons
                    // 2 and 5, polygon 5 sees 3, and 3 - 1 < 5 skips the edge; polygon 2 sees 6
                    // and draws it.
                    continue;
                }
                out.edges.push_back(vertex(&tile->verts[poly.verts[e] * 3]));
                out.edges.push_back(vertex(&tile->verts[poly.verts[(e + 1) % poly.vertCount] * 3]));
            }
        }
    }
    return out;
}

}  // namespace engine
