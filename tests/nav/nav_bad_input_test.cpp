// Queries that Detour refuses (non-finite points) find nothing instead of reading what a failed
// call left behind.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"
#include "tests/nav/arena.h"

using namespace engine;

namespace {

// Both ends of a path query and the sampling query are tried, because each point is looked up on
// its own.
TEST(NavBadInput, NonFinitePointsFindNoPathAndNoPosition) {
    const std::unique_ptr<NavMesh> mesh = NavMeshBuilder::Build(arena::Geometry(), NavSettings{});
    ASSERT_NE(mesh, nullptr);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Vec3 good = arena::kWest;
    NavHit sampled;
    // Finding the good point first shows that the mesh works, so the failures below can only come
    // from the bad point.
    ASSERT_TRUE(mesh->SamplePosition(good, 1, sampled));
    // One bad value on each axis: not a number, plus infinity and minus infinity.
    for (const Vec3 bad : {Vec3(nan, 0, 0), Vec3(0, inf, 0), Vec3(0, 0, -inf)}) {
        NavPath path;
        EXPECT_EQ(mesh->CalculatePath(bad, sampled.position, path), NavPathStatus::Invalid);
        EXPECT_TRUE(path.corners.empty());
        EXPECT_EQ(mesh->CalculatePath(sampled.position, bad, path), NavPathStatus::Invalid);
        NavHit hit;
        EXPECT_FALSE(mesh->SamplePosition(bad, 1, hit));
        EXPECT_FALSE(hit.hit);
    }
}

}  // namespace
