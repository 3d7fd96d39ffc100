#pragma once

#include <Recast.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_settings.h"

namespace engine::nav_detail {

// The input every tile of one bake reads and none writes, so tiles may bake on any thread.
struct TileInput {
    const NavGeometry::Triangles& walkable;
    // Per walkable triangle: whether it is flat enough to stand on.
    const std::vector<unsigned char>& walkableAreas;
    const NavGeometry::Triangles& obstacles;
    const std::vector<unsigned char>& obstacleAreas;
    const NavSettings& settings;
    // The whole grid: bounds, cell sizes and the agent in cells.
    const rcConfig& grid;
    // Edge of a square tile, in cells.
    int tileCells;
};

// Detour tile data for one tile, or why there is none.
struct BakedTile {
    BakedTile() = default;
    ~BakedTile();
    BakedTile(BakedTile&& other) noexcept;
    BakedTile& operator=(BakedTile&& other) noexcept;
    BakedTile(const BakedTile&) = delete;
    BakedTile& operator=(const BakedTile&) = delete;

    // Allocated with dtAlloc; null when the tile holds nothing walkable or failed.
    unsigned char* data = nullptr;
    int size = 0;
    bool failed = false;
    // What Recast said, logged later by the thread that asked for the bake, in tile order.
    std::vector<std::pair<Severity, std::string>> messages;
};

// Voxelises the tile at (x, z) of the grid with a border wide enough that its edges come out as
// its neighbours' do, carves the obstacles out, and packs the polygons for Detour.
BakedTile BakeTile(const TileInput& input, int x, int z);

}  // namespace engine::nav_detail
