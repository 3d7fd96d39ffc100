/*
 * Bakes one navigation tile from triangles to packed Detour data. BakeTile creates the result and
 * a context that logs into it, then Bake runs the Recast steps in order: voxelise, filter,
 * compact, carve obstacles, erode, build regions, contours, polygons and height detail, and pack.
 * Each step consumes what the previous one built, so their order matters. An empty tile ends early
 * as a success with null data, while a step that fails marks the tile failed and leaves its
 * messages behind.
 */
#include "engine/nav/detail/recast_tile.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/nav/detail/detour_mesh.h"

namespace engine::nav_detail {
namespace {

// Recast reports why a step failed through its context; the tile keeps those lines for the log.
class TileContext : public rcContext {
public:
    // Keeps a reference, so the tile must stay in place while Recast can still log.
    explicit TileContext(BakedTile& tile) : _tile(tile) {}

protected:
    // The text is cut by length rather than by its terminator, and progress lines are dropped.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        std::string_view text(message, static_cast<size_t>(length));
        if (category == RC_LOG_ERROR)
            _tile.messages.emplace_back(Severity::Error, text);
        else if (category == RC_LOG_WARNING)
            _tile.messages.emplace_back(Severity::Warning, text);
    }

private:
    BakedTile& _tile;
};

// Recast has no way to subtract a volume, so obstacles are voxelised on their own grid and every
// floor span whose standing room (floor up to head height) meets an obstacle span is cleared.
// Voxelising keeps obstacles thinner than a cell or lower than a step from slipping through.
void CarveObstacles(const rcHeightfield& obstacles, int walkableHeight, rcCompactHeightfield& chf) {
    // Both grids must come from the same config, since one column index is used for both.
    for (int z = 0; z < chf.height; ++z) {
        for (int x = 0; x < chf.width; ++x) {
            const int column = x + z * chf.width;
            const rcSpan* first = obstacles.spans[column];
            if (!first) continue;
            const rcCompactCell& cell = chf.cells[column];
            // A compact cell names a run of spans: index is the first, count how many are stacked
            // in the column.
            const int end = static_cast<int>(cell.index) + static_cast<int>(cell.count);
            for (int i = static_cast<int>(cell.index); i < end; ++i) {
                if (chf.areas[i] == RC_NULL_AREA) continue;
                // In the compact grid y is the bottom of the open space, which is the top of the
                // solid span under it.
                const int floor = chf.spans[i].y;
                for (const rcSpan* s = first; s; s = s->next) {
                    // With floor 10 and walkableHeight 8, an obstacle from 12 to 14 blocks and so
                    // does one whose top is exactly 10, while one starting at 18 leaves enough
                    // headroom.
                    if (static_cast<int>(s->smax) >= floor &&
                        static_cast<int>(s->smin) < floor + walkableHeight) {
                        // Only the area is cleared; the span stays, so the cell indices remain
                        // valid, and the later steps treat it as unwalkable.
                        chf.areas[i] = RC_NULL_AREA;
                        break;
                    }
                }
            }
        }
    }
}

// The tile's own cells plus the border, clipped where the grid ends.
rcConfig TileConfig(const TileInput& input, int x, int z) {
    const rcConfig& grid = input.grid;
    // Copying the grid keeps its vertical bounds and cell sizes; only the horizontal layout
    // changes below.
    rcConfig cfg = grid;
    cfg.tileSize = input.tileCells;
    // Regions and erosion look this far across the tile's edge.
    cfg.borderSize = grid.walkableRadius + 3;
    // The last tile of a row may be short: with 100 cells and tiles of 48, tile 2 gets min(48, 100
    // - 96) = 4.
    const int cellsX = std::min(input.tileCells, grid.width - x * input.tileCells);
    const int cellsZ = std::min(input.tileCells, grid.height - z * input.tileCells);
    // The border lies on both sides: 4 own cells and a walkableRadius of 2 give a border of 5 and
    // a width of 14.
    cfg.width = cellsX + 2 * cfg.borderSize;
    cfg.height = cellsZ + 2 * cfg.borderSize;
    const float tile = static_cast<float>(input.tileCells) * grid.cs;
    const float border = static_cast<float>(cfg.borderSize) * grid.cs;
    // The origin moves out by the border, so cell borderSize is the first one the tile owns.
    cfg.bmin[0] = grid.bmin[0] + static_cast<float>(x) * tile - border;
    cfg.bmin[2] = grid.bmin[2] + static_cast<float>(z) * tile - border;
    // Derived from the cell count rather than from the grid's end, so that bounds and width agree
    // for the short tiles too.
    cfg.bmax[0] = cfg.bmin[0] + static_cast<float>(cfg.width) * grid.cs;
    cfg.bmax[2] = cfg.bmin[2] + static_cast<float>(cfg.height) * grid.cs;
    return cfg;
}

bool Rasterize(rcContext& ctx, const rcConfig& cfg, const NavGeometry::Triangles& triangles,
               const std::vector<unsigned char>& areas, rcHeightfield& into) {
    // Creating the field comes first and stops the chain on failure. Triangles with a null area
    // are still rasterised: they cannot be stood on but remain solid. Spans whose tops lie within
    // walkableClimb of each other merge their areas.
    return rcCreateHeightfield(&ctx, into, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                               cfg.ch) &&
           rcRasterizeTriangles(&ctx, triangles.vertices.data(), triangles.VertexCount(),
                                triangles.indices.data(), areas.data(), triangles.TriangleCount(),
                                into, cfg.walkableClimb);
}

// Null data with failed unset: nothing walkable in this tile.
bool Bake(const TileInput& input, int x, int z, TileContext& ctx, BakedTile& tile) {
    const rcConfig cfg = TileConfig(input, x, z);
    rcHeightfield solid;
    if (!Rasterize(ctx, cfg, input.walkable, input.walkableAreas, solid)) return false;
    // This filter can make spans walkable, so it runs before the two that only take walkability
    // away; run last, it could undo their work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, solid);

    rcCompactHeightfield chf;
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid, chf))
        return false;
    // Only walkable spans are counted, so zero means an empty tile, not an error.
    if (chf.spanCount == 0) return true;
    if (!input.obstacles.indices.empty()) {
        rcHeightfield blocked;
        // Uses the same cfg as the walkable field, which is what lets CarveObstacles match
        // columns.
        if (!Rasterize(ctx, cfg, input.obstacles, input.obstacleAreas, blocked)) return false;
        CarveObstacles(blocked, cfg.walkableHeight, chf);
    }
    // Eroding after carving keeps agents a radius away from obstacles as well as from edges.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, chf) || !rcBuildDistanceField(&ctx, chf) ||
        !rcBuildRegions(&ctx, chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return false;

    rcContourSet contours;
    if (!rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, contours))
        return false;
    // Carving, erosion or the minimum region size may have left nothing; that is an empty tile as
    // well.
    if (contours.nconts == 0) return true;
    rcPolyMesh polys;
    // Recast's allocator made the object, so Recast's own function has to free it on every return
    // path.
    std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail(
        rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (!detail || !rcBuildPolyMesh(&ctx, contours, cfg.maxVertsPerPoly, polys) ||
        !rcBuildPolyMeshDetail(&ctx, polys, chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *detail))
        return false;
    if (polys.npolys == 0) return true;
    // Recast leaves the flags at zero, and DetourMesh's filter would then skip every polygon.
    for (int i = 0; i < polys.npolys; ++i) {
        polys.areas[i] = 0;
        polys.flags[i] = kWalkableFlag;
    }

    // Zeroing the rest means no off-mesh connections and layer 0.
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
    // Detour wants world units here, whereas the fields of the same names in cfg are counted in
    // cells.
    params.walkableHeight = input.settings.agentHeight;
    params.walkableRadius = input.settings.agentRadius;
    params.walkableClimb = input.settings.stepHeight;
    params.tileX = x;
    // Detour's tile y is the grid's z.
    params.tileY = z;
    // Taken from the polygon mesh, not from cfg: Recast has already removed the border from these
    // bounds, and the vertices are relative to them.
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) {
        tile.messages.emplace_back(Severity::Error, "Detour cannot pack " +
                                                        std::to_string(polys.nverts) +
                                                        " vertices into one tile (65535 at most)");
        return false;
    }
    return true;
}

}  // namespace

// Frees whatever is still held, null included. AddTile takes the buffer in every case, so data
// must be cleared when it is handed over, or it would be freed twice.
BakedTile::~BakedTile() {
    dtFree(data);
}

// The source is left with null data, so its destructor has nothing to release.
BakedTile::BakedTile(BakedTile&& other) noexcept
    : data(std::exchange(other.data, nullptr)),
      size(std::exchange(other.size, 0)),
      failed(other.failed),
      messages(std::move(other.messages)) {}

BakedTile& BakedTile::operator=(BakedTile&& other) noexcept {
    // Without this check a self-assignment would free the buffer it is about to keep.
    if (this != &other) {
        dtFree(data);
        data = std::exchange(other.data, nullptr);
        size = std::exchange(other.size, 0);
        failed = other.failed;
        messages = std::move(other.messages);
    }
    return *this;
}

BakedTile BakeTile(const TileInput& input, int x, int z) {
    BakedTile tile;
    TileContext ctx(tile);
    // Messages may be present on a successful tile too, as warnings do not stop the bake.
    tile.failed = !Bake(input, x, z, ctx, tile);
    return tile;
}

}  // namespace engine::nav_detail
