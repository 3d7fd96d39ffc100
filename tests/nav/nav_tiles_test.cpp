// A field wide enough for several tiles, with obstacles lying across the tiles' seams.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_settings.h"

using namespace engine;

namespace {

// The floor runs from -20 to 20 along x and z.
constexpr float kHalf = 20;
// Tiles are 80 cells; with the default cell they meet at x, z = -20 + 13.3 k.
constexpr float kSeam = -kHalf + 80 * NavSettings{}.cellSize;

struct Block {
    Vec3 center, half;
};
// By symmetry -kSeam, about 6.7, is the second seam. So the first block straddles the seam at x =
// -6.7, the second sits on a corner where four tiles meet, and the third lies lengthwise along the
// seam at z = 6.7.
constexpr std::array<Block, 3> kBlocks{{
    {{kSeam, 1, 0}, {1, 1, 8}},
    {{-kSeam, 1, -kSeam}, {3, 1, 3}},
    {{0, 1, -kSeam}, {6, 1, 0.5f}},
}};

// Compares footprints alone and ignores height; the margin widens the block on all four sides.
bool InBlock(Vec3 p, float margin) {
    return std::any_of(kBlocks.begin(), kBlocks.end(), [&](const Block& b) {
        return std::abs(p.x - b.center.x) < b.half.x + margin &&
               std::abs(p.z - b.center.z) < b.half.z + margin;
    });
}

NavGeometry Field() {
    NavGeometry g;
    g.AddBox(NavSurface::Walkable, {0, -0.5f, 0}, {kHalf, 0.5f, kHalf});
    for (const Block& b : kBlocks) g.AddBox(NavSurface::Obstacle, b.center, b.half);
    return g;
}

float Horizontal(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

TEST(NavTiles, PathsCrossSeamsOnTheMeshAndRoundWhatLiesOnThem) {
    const std::unique_ptr<NavMesh> mesh = NavMeshBuilder::Build(Field(), NavSettings{});
    ASSERT_NE(mesh, nullptr);
    const float radius = NavSettings{}.agentRadius;
    const std::pair<Vec3, Vec3> trips[] = {
        {{-18, 0, -18}, {18, 0, 18}},  // across tile corners
        {{-18, 0, 2}, {18, 0, -1}},    // round the block on a seam
        {{2, 0, -18}, {-3, 0, 18}},    // round the bar and along a seam
    };
    for (const auto& [from, to] : trips) {
        NavPath path;
        ASSERT_EQ(mesh->CalculatePath(from, to, path), NavPathStatus::Complete);
        ASSERT_GE(path.corners.size(), 2u);
        EXPECT_LT(Horizontal(path.corners.front(), from), 0.01f);
        EXPECT_LT(Horizontal(path.corners.back(), to), 0.01f);
        // Going round a block costs a little; a walk to a far seam and back would cost much more.
        EXPECT_LT(path.Length(), 1.25f * Horizontal(from, to));
        // Each segment is sampled in steps of a fiftieth. The float sum may stop just short of t =
        // 1, but an inner corner is also the start of the next segment.
        for (size_t i = 1; i < path.corners.size(); ++i)
            for (float t = 0; t <= 1; t += 0.02f) {
                const Vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
                // The mesh stays about an agent's radius away from a block; half of that leaves
                // room for an outline built from cells.
                ASSERT_FALSE(InBlock(p, radius / 2)) << "segment " << i << " at t " << t;
                NavHit hit;
                ASSERT_TRUE(mesh->SamplePosition(p, 1.5f, hit)) << "segment " << i;
                // The search may find a point up to 1.5 away, so a hit alone proves little. No
                // sideways shift means the sample itself lies on the mesh and not in a gap at a
                // seam.
                EXPECT_LT(Horizontal(hit.position, p), 0.01f) << "segment " << i << " at t " << t;
            }
    }
}

TEST(NavTiles, TheMeshIsTheSameOnOneThreadAndOnSeveral) {
    const NavGeometry field = Field();
    const std::unique_ptr<NavMesh> one = NavMeshBuilder::Build(field, NavSettings{}, 1);
    ASSERT_NE(one, nullptr);
    const NavDebugGeometry expected = one->DebugGeometry();
    // One thread is tried again too, which shows that two builds with the same count agree.
    for (const unsigned threads : {1u, 3u, 8u}) {
        const std::unique_ptr<NavMesh> other = NavMeshBuilder::Build(field, NavSettings{}, threads);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->PolygonCount(), one->PolygonCount()) << threads << " threads";
        EXPECT_EQ(other->VertexCount(), one->VertexCount()) << threads << " threads";
        const NavDebugGeometry got = other->DebugGeometry();
        // Compares exact values in order, so tiles must be joined in a fixed order whichever
        // thread finishes first. EXPECT_TRUE keeps a failure from printing both lists.
        EXPECT_TRUE(got.triangles == expected.triangles) << threads << " threads";
        EXPECT_TRUE(got.edges == expected.edges) << threads << " threads";
    }
}

TEST(NavTiles, EdgesOnSeamsAreDrawnOnce) {
    const std::unique_ptr<NavMesh> mesh = NavMeshBuilder::Build(Field(), NavSettings{});
    ASSERT_NE(mesh, nullptr);
    const NavDebugGeometry debug = mesh->DebugGeometry();
    // Tiles place a shared vertex a rounding apart; centimetres tell edges apart.
    auto key = [](Vec3 v) {
        // Rounds to whole centimetres: 6.66666 and 6.66667 both become 667.
        return std::array<long, 3>{std::lround(v.x * 100), std::lround(v.y * 100),
                                   std::lround(v.z * 100)};
    };
    std::set<std::pair<std::array<long, 3>, std::array<long, 3>>> seen;
    // The list is flat, with two points for each edge.
    for (size_t i = 0; i < debug.edges.size(); i += 2) {
        auto a = key(debug.edges[i]), b = key(debug.edges[i + 1]);
        // Neighbouring tiles may run a shared edge in opposite directions; sorting its ends makes
        // both give the same pair.
        if (b < a) std::swap(a, b);
        EXPECT_TRUE(seen.emplace(a, b).second)
            << "edge " << debug.edges[i].x << "," << debug.edges[i].z << " to "
            << debug.edges[i + 1].x << "," << debug.edges[i + 1].z << " twice";
    }
}

}  // namespace
