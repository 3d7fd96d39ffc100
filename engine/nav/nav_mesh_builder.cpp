#include "engine/nav/nav_mesh_builder.h"

#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/detail/detour_mesh.h"
#include "engine/nav/detail/recast_tile.h"

namespace engine {
namespace {

using nav_detail::BakedTile;
using nav_detail::TileInput;

// Edge of a tile in cells: small enough that a stage splits into tiles for the cores to share,
// large enough that the border each tile voxelises again stays a small part of it.
constexpr int kTileCells = 80;
// More threads than this gain little on a stage and take cores from whoever else is loading.
constexpr unsigned kMaxBakeThreads = 4;

std::string Problem(const NavSettings& s) {
    if (!(s.cellSize > 0) || !(s.cellHeight > 0)) return "cell size and height must be positive";
    if (!(s.agentRadius >= 0) || !(s.stepHeight >= 0))
        return "agent radius and step height must not be negative";
    if (!(s.agentHeight >= 3 * s.cellHeight) || s.agentHeight / s.cellHeight > 255)
        return "agent height must span 3 to 255 cell heights";
    if (!(s.maxSlope >= 0 && s.maxSlope < 90)) return "max slope must lie in [0, 90) degrees";
    return {};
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

// Tiles depend on nothing but the input, so threads take them in any order; each lands in its
// own slot and the mesh gets them in slot order, whatever the timing.
std::vector<BakedTile> BakeTiles(const TileInput& input, int tilesX, int tilesZ,
                                 unsigned maxThreads) {
    const int count = tilesX * tilesZ;
    std::vector<BakedTile> tiles(static_cast<size_t>(count));
    std::atomic<int> next{0};
    const unsigned threads = std::max(1u, std::min(static_cast<unsigned>(count), maxThreads));
    std::vector<std::exception_ptr> errors(threads);
    auto work = [&](size_t worker) {
        try {
            for (int i = next++; i < count; i = next++)
                tiles[static_cast<size_t>(i)] = nav_detail::BakeTile(input, i % tilesX, i / tilesX);
        } catch (...) {
            errors[worker] = std::current_exception();
            next = count;
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (size_t w = 1; w < threads; ++w) helpers.emplace_back(work, w);
    } catch (const std::system_error&) {
        // No more threads to be had: those running and this one bake what is left.
    }
    work(0);
    for (std::thread& t : helpers) t.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
    return tiles;
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavGeometry& geometry,
                                               const NavSettings& settings) {
    return Build(geometry, settings,
                 std::clamp(std::thread::hardware_concurrency(), 1u, kMaxBakeThreads));
}

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavGeometry& geometry,
                                               const NavSettings& settings, unsigned maxThreads) {
    if (std::string problem = Problem(settings); !problem.empty()) {
        LogError("Navigation build: {}", problem);
        return nullptr;
    }
    const NavGeometry::Triangles& walkable = geometry.Walkable();
    if (walkable.indices.empty()) {
        LogWarning("Navigation build: no walkable geometry");
        return nullptr;
    }
    rcContext ctx(false);
    std::vector<unsigned char> areas(static_cast<size_t>(walkable.TriangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, settings.maxSlope, walkable.vertices.data(),
                            walkable.VertexCount(), walkable.indices.data(),
                            walkable.TriangleCount(), areas.data());
    const rcConfig grid = MakeConfig(settings, walkable, areas);
    const NavGeometry::Triangles& obstacles = geometry.Obstacles();
    const std::vector<unsigned char> obstacleAreas(static_cast<size_t>(obstacles.TriangleCount()),
                                                   RC_NULL_AREA);

    const TileInput input{walkable, areas, obstacles, obstacleAreas, settings, grid, kTileCells};
    const int tilesX = (grid.width + kTileCells - 1) / kTileCells;
    const int tilesZ = (grid.height + kTileCells - 1) / kTileCells;
    std::vector<BakedTile> tiles = BakeTiles(input, tilesX, tilesZ, maxThreads);

    bool failed = false;
    int filled = 0;
    int mostPolys = 0;
    for (const BakedTile& tile : tiles) {
        for (const auto& [severity, text] : tile.messages) {
            if (severity == Severity::Error)
                LogError("Navigation build: {}", text);
            else
                LogWarning("Navigation build: {}", text);
        }
        failed = failed || tile.failed;
        if (!tile.data) continue;
        ++filled;
        mostPolys =
            std::max(mostPolys, reinterpret_cast<const dtMeshHeader*>(tile.data)->polyCount);
    }
    if (failed) return nullptr;
    if (filled == 0) {
        LogWarning("Navigation build: nothing is walkable for an agent of this size");
        return nullptr;
    }

    dtNavMeshParams params{};
    rcVcopy(params.orig, grid.bmin);
    params.tileWidth = params.tileHeight = static_cast<float>(kTileCells) * grid.cs;
    params.maxTiles = filled;
    params.maxPolys = mostPolys;
    auto mesh = nav_detail::DetourMesh::Create(params, settings);
    if (!mesh) {
        LogError("Navigation build: Detour cannot address {} tiles of up to {} polygons", filled,
                 mostPolys);
        return nullptr;
    }
    for (BakedTile& tile : tiles) {
        if (!tile.data) continue;
        if (!mesh->AddTile(std::exchange(tile.data, nullptr), tile.size)) {
            LogError("Navigation build: Detour refused the mesh data");
            return nullptr;
        }
    }
    return std::make_unique<NavMesh>(std::move(mesh));
}

}  // namespace engine
