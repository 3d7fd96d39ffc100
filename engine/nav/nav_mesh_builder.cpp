#include "engine/nav/nav_mesh_builder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/detail/detour_mesh.h"

namespace engine {
namespace {

// Recast reports why a step failed through its context; those lines belong in the engine log.
class BuildContext : public rcContext {
protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        std::string_view text(message, static_cast<size_t>(length));
        if (category == RC_LOG_ERROR)
            LogError("Navigation build: {}", text);
        else if (category == RC_LOG_WARNING)
            LogWarning("Navigation build: {}", text);
    }
};

std::string Problem(const NavSettings& s) {
    if (!(s.cellSize > 0) || !(s.cellHeight > 0)) return "cell size and height must be positive";
    if (!(s.agentRadius >= 0) || !(s.stepHeight >= 0))
        return "agent radius and step height must not be negative";
    if (!(s.agentHeight >= 3 * s.cellHeight) || s.agentHeight / s.cellHeight > 255)
        return "agent height must span 3 to 255 cell heights";
    if (!(s.maxSlope >= 0 && s.maxSlope < 90)) return "max slope must lie in [0, 90) degrees";
    return {};
}

// Recast has no way to subtract a volume, so obstacles are voxelised on their own grid and every
// floor span whose standing room (floor up to head height) meets an obstacle span is cleared.
// Voxelising keeps obstacles thinner than a cell or lower than a step from slipping through.
void CarveObstacles(const rcHeightfield& obstacles, int walkableHeight, rcCompactHeightfield& chf) {
    for (int z = 0; z < chf.height; ++z) {
        for (int x = 0; x < chf.width; ++x) {
            const int column = x + z * chf.width;
            const rcSpan* first = obstacles.spans[column];
            if (!first) continue;
            const rcCompactCell& cell = chf.cells[column];
            const int end = static_cast<int>(cell.index) + static_cast<int>(cell.count);
            for (int i = static_cast<int>(cell.index); i < end; ++i) {
                if (chf.areas[i] == RC_NULL_AREA) continue;
                const int floor = chf.spans[i].y;
                for (const rcSpan* s = first; s; s = s->next) {
                    if (static_cast<int>(s->smax) >= floor &&
                        static_cast<int>(s->smin) < floor + walkableHeight) {
                        chf.areas[i] = RC_NULL_AREA;
                        break;
                    }
                }
            }
        }
    }
}

// Whole cells covering a length; a ratio that is whole but for rounding stays that whole number.
int CellsCovering(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell - 1e-3f));
}

// The lowest point of a surface an agent may stand on; nothing lower than a step below it can
// change what is walkable (a neighbour that far down is a ledge whether or not it is there).
float LowestFloor(const NavGeometry::Triangles& walkable, const std::vector<unsigned char>& areas) {
    float lowest = std::numeric_limits<float>::infinity();
    for (int t = 0; t < walkable.TriangleCount(); ++t) {
        if (areas[static_cast<size_t>(t)] == RC_NULL_AREA) continue;
        for (int k = 0; k < 3; ++k) {
            const auto v = static_cast<size_t>(walkable.indices[static_cast<size_t>(t * 3 + k)]);
            lowest = std::min(lowest, walkable.vertices[v * 3 + 1]);
        }
    }
    return lowest;
}

rcConfig MakeConfig(const NavSettings& s, const NavGeometry::Triangles& walkable,
                    const std::vector<unsigned char>& areas) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = CellsCovering(s.agentHeight, cfg.ch);
    cfg.walkableClimb = static_cast<int>(std::floor(s.stepHeight / cfg.ch + 1e-3f));
    cfg.walkableRadius = CellsCovering(s.agentRadius, cfg.cs);
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = s.maxSimplificationError;
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f * cfg.cs ? 0 : s.detailSampleDistance;
    cfg.detailSampleMaxError = s.detailSampleMaxError;
    rcCalcBounds(walkable.vertices.data(), walkable.VertexCount(), cfg.bmin, cfg.bmax);
    // What lies wholly below the lowest floor by more than a step (the underside of a floor slab)
    // is left out of the grid: Recast then skips it instead of voxelising it. The bottom moves by
    // whole cells, so heights quantise as before.
    const float keep = LowestFloor(walkable, areas) - s.stepHeight - cfg.ch;
    if (std::isfinite(keep) && keep > cfg.bmin[1])
        cfg.bmin[1] += std::floor((keep - cfg.bmin[1]) / cfg.ch) * cfg.ch;
    // Room above the highest floor, so that obstacles standing on it are still seen.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

bool Rasterize(rcContext& ctx, const rcConfig& cfg, const NavGeometry::Triangles& triangles,
               std::vector<unsigned char>& areas, rcHeightfield& into) {
    return rcCreateHeightfield(&ctx, into, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                               cfg.ch) &&
           rcRasterizeTriangles(&ctx, triangles.vertices.data(), triangles.VertexCount(),
                                triangles.indices.data(), areas.data(), triangles.TriangleCount(),
                                into, cfg.walkableClimb);
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavGeometry& geometry,
                                               const NavSettings& settings) {
    if (std::string problem = Problem(settings); !problem.empty()) {
        LogError("Navigation build: {}", problem);
        return nullptr;
    }
    const NavGeometry::Triangles& walkable = geometry.Walkable();
    if (walkable.indices.empty()) {
        LogWarning("Navigation build: no walkable geometry");
        return nullptr;
    }
    BuildContext ctx;
    std::vector<unsigned char> areas(static_cast<size_t>(walkable.TriangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, settings.maxSlope, walkable.vertices.data(),
                            walkable.VertexCount(), walkable.indices.data(),
                            walkable.TriangleCount(), areas.data());
    const rcConfig cfg = MakeConfig(settings, walkable, areas);

    rcHeightfield solid;
    if (!Rasterize(ctx, cfg, walkable, areas, solid)) return nullptr;
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, solid);

    rcCompactHeightfield chf;
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid, chf))
        return nullptr;
    if (const NavGeometry::Triangles& obstacles = geometry.Obstacles();
        !obstacles.indices.empty()) {
        rcHeightfield blocked;
        std::vector<unsigned char> obstacleAreas(static_cast<size_t>(obstacles.TriangleCount()),
                                                 RC_NULL_AREA);
        if (!Rasterize(ctx, cfg, obstacles, obstacleAreas, blocked)) return nullptr;
        CarveObstacles(blocked, cfg.walkableHeight, chf);
    }
    // Eroding after carving keeps agents a radius away from obstacles as well as from edges.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, chf) || !rcBuildDistanceField(&ctx, chf) ||
        !rcBuildRegions(&ctx, chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return nullptr;

    rcContourSet contours;
    rcPolyMesh polys;
    std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail(
        rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (!rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, contours) ||
        !rcBuildPolyMesh(&ctx, contours, cfg.maxVertsPerPoly, polys) ||
        !rcBuildPolyMeshDetail(&ctx, polys, chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *detail))
        return nullptr;
    if (polys.npolys == 0) {
        LogWarning("Navigation build: nothing is walkable for an agent of this size");
        return nullptr;
    }
    for (int i = 0; i < polys.npolys; ++i) {
        polys.areas[i] = 0;
        polys.flags[i] = nav_detail::kWalkableFlag;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = polys.flags;
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        LogError("Navigation build: Detour cannot pack {} vertices into one tile (65535 at most)",
                 polys.nverts);
        return nullptr;
    }
    auto mesh = nav_detail::DetourMesh::Create(data, size, settings);
    if (!mesh) {
        LogError("Navigation build: Detour refused the mesh data");
        return nullptr;
    }
    return std::make_unique<NavMesh>(std::move(mesh));
}

}  // namespace engine
