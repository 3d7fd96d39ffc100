/*
 * Builds navigation meshes from simple geometry and checks the paths, sampled points and debug
 * shapes they return. The arena tests share a mesh that is built once per suite and only queried,
 * so they do not affect one another. Tests of barriers, slopes and settings build a mesh for each
 * case, since the geometry or the settings are what they vary. Expected values are worked out from
 * the default settings and the sizes of the boxes, with room for the agent's radius and for
 * rounding to cells.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_settings.h"
#include "tests/nav/arena.h"
#include "tests/nav/log_capture.h"

using namespace engine;

namespace {

// The builder shrinks the floor by this much at edges and walls. Checks against the wall ask for
// half of it, to leave room for rounding.
constexpr float kRadius = NavSettings{}.agentRadius;
constexpr float kCell = NavSettings{}.cellSize;

// Agents keep their radius from an edge, give or take the one cell the voxels round it by.
void ExpectClearance(float gap) {
    // The extra 0.01 on both sides absorbs floating-point error. Too small a gap would let an
    // agent overlap the edge; too large a one would lose floor that it could use.
    EXPECT_GE(gap, kRadius - 0.01f);
    EXPECT_LE(gap, kRadius + kCell + 0.01f);
}

// Height is compared separately by ExpectOnSurface, since the mesh does not lie exactly on the
// floor.
float Horizontal(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

// The mesh sits up to a cell height (plus the detail tolerance) above the surface it covers.
void ExpectOnSurface(Vec3 p, float surfaceY) {
    EXPECT_NEAR(p.y, surfaceY, NavSettings{}.cellHeight + NavSettings{}.detailSampleMaxError);
}

// PathEnds and Sampling derive from this fixture, and each suite builds and deletes its own mesh
// through the one static pointer. That works because suites run one after another.
class ArenaMesh : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Build returns a smart pointer; release hands the mesh to the raw static pointer, so
        // TearDownTestSuite has to delete it.
        mesh = NavMeshBuilder::Build(arena::Geometry(), NavSettings{}).release();
    }
    static void TearDownTestSuite() { delete mesh; }
    // If the build failed, this stops each test before it uses a null mesh.
    void SetUp() override { ASSERT_NE(mesh, nullptr); }
    static NavMesh* mesh;
};
NavMesh* ArenaMesh::mesh = nullptr;

TEST_F(ArenaMesh, PathGoesRoundTheWallAndKeepsClearOfIt) {
    NavPath path;
    ASSERT_EQ(mesh->CalculatePath(arena::kWest, arena::kEast, path), NavPathStatus::Complete);
    // Start, end and at least one corner between them, as the straight line would cross the wall.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(Horizontal(path.corners.front(), arena::kWest), 0.01f);
    EXPECT_LT(Horizontal(path.corners.back(), arena::kEast), 0.01f);
    // Round an end of the wall: at least to z = 6 and back.
    EXPECT_GT(path.Length(), 2 * glm::length(Vec2(5, 6)));
    // Each segment is walked in steps of a hundredth of its length, since a path may have all its
    // corners clear of the wall and still cut through it between them.
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0; t <= 1; t += 0.01f) {
            Vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
            ASSERT_FALSE(arena::InWall(p, kRadius / 2)) << "segment " << i << " at t " << t;
            ExpectOnSurface(p, 0);
        }
}

// The status must come back both as the return value and in the path.
struct EndCase {
    const char* name;
    Vec3 from, to;
    NavPathStatus status;
};

class PathEnds : public ArenaMesh, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PathEnds, StatusAndWhereThePathStops) {
    const EndCase& c = GetParam();
    NavPath path;
    ASSERT_EQ(mesh->CalculatePath(c.from, c.to, path), c.status);
    EXPECT_EQ(path.status, c.status);
    if (c.status == NavPathStatus::Invalid) {
        // An invalid query leaves no corners, so there is no end to look at and the test stops
        // here.
        EXPECT_TRUE(path.corners.empty());
        return;
    }
    ASSERT_FALSE(path.corners.empty());
    const Vec3 end = path.corners.back();
    NavHit onMesh;
    // Holds for complete and partial paths alike: the last corner is a place where an agent can
    // stand, even if the point asked for was not.
    EXPECT_TRUE(mesh->SamplePosition(end, 0.05f, onMesh)) << "the end lies on the mesh";
    if (c.status == NavPathStatus::Partial) {
        EXPECT_GT(Horizontal(end, c.to), kRadius / 2) << "a partial path stops short";
        EXPECT_FALSE(arena::InWall(end, kRadius / 2));
    }
}

// A target beside a surface or inside the wall gives a partial path; one with no surface in reach
// gives none. The corner cases lie 0.5 and 1.2 m out on both axes, about 0.7 and 1.7 m diagonally
// from the floor, and the farther one is refused as a start too. The last argument makes each name
// part of the test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Arena, PathEnds,
    ::testing::Values(
        EndCase{"ToTheIsland", arena::kWest, arena::kIsland, NavPathStatus::Partial},
        EndCase{"IntoTheWall", arena::kWest, {0, 0, 0}, NavPathStatus::Partial},
        EndCase{"JustOffTheFloorEdge", arena::kWest, {10.3f, 0, 0}, NavPathStatus::Partial},
        EndCase{"ToAPointAboveTheFloor", arena::kWest, {5, 1.5f, 3}, NavPathStatus::Complete},
        EndCase{"FarFromAnyFloor", arena::kWest, {100, 0, 100}, NavPathStatus::Invalid},
        // Off a corner of the floor: within the search distance along each axis, not as a whole.
        EndCase{"OffTheFloorCornerWithinReach",
                arena::kWest,
                {10.5f, 0, 10.5f},
                NavPathStatus::Partial},
        EndCase{"OffTheFloorCornerBeyondReach",
                arena::kWest,
                {11.2f, 0, 11.2f},
                NavPathStatus::Invalid},
        EndCase{"FromOffTheFloorCornerBeyondReach",
                {11.2f, 0, 11.2f},
                arena::kEast,
                NavPathStatus::Invalid},
        EndCase{"FromFarAway", {0, 40, 0}, arena::kEast, NavPathStatus::Invalid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaMesh, PartialPathToTheIslandStopsAtTheNearestFloorEdge) {
    NavPath path;
    ASSERT_EQ(mesh->CalculatePath(arena::kWest, arena::kIsland, path), NavPathStatus::Partial);
    ExpectClearance(10 - path.corners.back().x);  // the floor ends at x = 10
    // The floor's edge runs along z, so its nearest point to the island's centre (30, 0, 0) is at
    // z = 0.
    EXPECT_NEAR(path.corners.back().z, 0, 0.25f);
}

// The surfaceY value is used only when a point is to be found.
struct SampleCase {
    const char* name;
    Vec3 source;
    float maxDistance;
    bool found;
    float surfaceY;
};

class Sampling : public ArenaMesh, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(Sampling, SnapsToTheNearestWalkablePoint) {
    const SampleCase& c = GetParam();
    NavHit hit;
    ASSERT_EQ(mesh->SamplePosition(c.source, c.maxDistance, hit), c.found);
    // The flag in the result must agree with the return value, also when nothing is found.
    EXPECT_EQ(hit.hit, c.found);
    if (!c.found) return;
    ExpectOnSurface(hit.position, c.surfaceY);
    EXPECT_FALSE(arena::InWall(hit.position, kRadius / 2));
    // The distance is measured in all three dimensions, height included, and may not exceed the
    // reach that was asked for.
    EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.source), 1e-4f);
    EXPECT_LE(hit.distance, c.maxDistance);
}

// The two misses are close calls. From 3 m above the floor a reach of 2 is too short. From the
// middle of the wall the side is 1 m away, and the radius kept free beside it puts the mesh beyond
// a reach of 1.
INSTANTIATE_TEST_SUITE_P(
    Arena, Sampling,
    ::testing::Values(SampleCase{"StraightDownOntoTheFloor", {4, 1, -3}, 2, true, 0},
                      SampleCase{"OutOfTheWallToItsSide", {0.6f, 0.5f, 2}, 2, true, 0},
                      SampleCase{"OntoTheIsland", {30.5f, 0.8f, 1}, 1, true, 0},
                      SampleCase{"NotWithinTheDistance", {4, 3, -3}, 2, false, 0},
                      SampleCase{"InsideTheWallBeyondReach", {0, 1, 0}, 1, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaMesh, SampledPointBesideTheWallIsTheNearestOne) {
    NavHit hit;
    ASSERT_TRUE(mesh->SamplePosition({0.6f, 0, 2}, 2, hit));
    // Out through the near face (x = 1 plus the radius), not round the far one.
    ExpectClearance(hit.position.x - arena::kWallHalfX);
    // The shortest way out is straight along x: 0.4 m plus the radius to the near side, against
    // 1.6 m plus the radius to the far one. So z should hardly change.
    EXPECT_NEAR(hit.position.z, 2, 0.05f);
}

// A floor split along x = 0 by one barrier; whether an agent gets across depends on the barrier.
struct BarrierCase {
    const char* name;
    NavSurface surface;
    Vec3 center, halfExtents;
    bool passable;
};

class Barriers : public ::testing::TestWithParam<BarrierCase> {};

TEST_P(Barriers, BlockWalkingOrLetAgentsThrough) {
    const BarrierCase& c = GetParam();
    NavGeometry g;
    // The floor reaches z = 4 on both sides and the barriers that must block reach z = 5, so there
    // is no way round them.
    g.AddBox(NavSurface::Walkable, {0, -0.5f, 0}, {8, 0.5f, 4});
    g.AddBox(c.surface, c.center, c.halfExtents);
    auto mesh = NavMeshBuilder::Build(g, NavSettings{});
    ASSERT_NE(mesh, nullptr);
    NavPath path;
    const NavPathStatus status = mesh->CalculatePath({-5, 0, 0}, {5, 0, 0}, path);
    // Both ends lie on the floor, so a blocked way gives a partial path and not an invalid one.
    EXPECT_EQ(status, c.passable ? NavPathStatus::Complete : NavPathStatus::Partial);
}

// The two kerbs have the same shape, 0.2 m high, and differ only in kind: an obstacle blocks even
// when it is low enough to step on. The beams leave 1.0 m and 2.4 m free beneath them, and only
// the second lets an agent pass. The walkable step is 0.6 m high, too much to climb.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Barriers,
    ::testing::Values(
        BarrierCase{"WallThinnerThanACell", NavSurface::Obstacle, {0, 1, 0}, {0.02f, 1, 5}, false},
        BarrierCase{
            "KerbLowerThanAStep", NavSurface::Obstacle, {0, 0.1f, 0}, {0.5f, 0.1f, 5}, false},
        BarrierCase{
            "BeamAtChestHeight", NavSurface::Obstacle, {0, 1.2f, 0}, {0.5f, 0.2f, 5}, false},
        BarrierCase{
            "BeamAboveHeadHeight", NavSurface::Obstacle, {0, 2.6f, 0}, {0.5f, 0.2f, 5}, true},
        BarrierCase{"WalkableKerb", NavSurface::Walkable, {0, 0.1f, 0}, {0.5f, 0.1f, 5}, true},
        BarrierCase{
            "WalkableStepTooHigh", NavSurface::Walkable, {0, 0.3f, 0}, {0.5f, 0.3f, 5}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A ramp up to a platform 2 m high: walkable when not steeper than the max slope.
struct SlopeCase {
    float degrees;
    bool reachable;
};

class Slopes : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(Slopes, RampsSteeperThanTheMaxSlopeCannotBeClimbed) {
    const SlopeCase& c = GetParam();
    const float rise = 2;
    // The run follows from the angle: 2 m of rise needs about 5.5 m at 20 degrees, 2.4 m at 40 and
    // 0.7 m at 70.
    const float run = rise / std::tan(glm::radians(c.degrees));
    NavGeometry g;
    g.AddBox(NavSurface::Walkable, {-4, -0.5f, 0}, {4, 0.5f, 3});
    // The platform begins at x = run with its top at the height of the rise, and the lower floor
    // ends at x = 0. The ramp meets both exactly, so its slope alone decides the result.
    g.AddBox(NavSurface::Walkable, {run + 2, rise - 0.5f, 0}, {2, 0.5f, 3});
    const std::vector<Vec3> ramp{{0, 0, -3}, {0, 0, 3}, {run, rise, 3}, {run, rise, -3}};
    // Two triangles make the ramp, wound so that their normals point upwards.
    const std::vector<int> faces{0, 1, 2, 0, 2, 3};
    g.Add(NavSurface::Walkable, ramp, faces);
    auto mesh = NavMeshBuilder::Build(g, NavSettings{});
    ASSERT_NE(mesh, nullptr);
    NavPath path;
    const NavPathStatus status = mesh->CalculatePath({-4, 0, 0}, {run + 2, rise, 0}, path);
    EXPECT_EQ(status, c.reachable ? NavPathStatus::Complete : NavPathStatus::Partial)
        << c.degrees << " degrees";
}

// The angles lie on both sides of the default limit, which must therefore be somewhere from 40 to
// below 55 degrees.
INSTANTIATE_TEST_SUITE_P(Ramps, Slopes,
                         ::testing::Values(SlopeCase{20, true}, SlopeCase{40, true},
                                           SlopeCase{55, false}, SlopeCase{70, false}));

TEST(NavMeshBuild, RefusesUnusableSettingsAndEmptyGeometry) {
    // Each case spoils one default setting and names the words that the error in the log must
    // contain, so a refusal for another reason does not pass.
    struct Case {
        const char* problem;
        void (*change)(NavSettings&);
    };
    const Case cases[] = {
        {"cell size", [](NavSettings& s) { s.cellSize = 0; }},
        {"agent height", [](NavSettings& s) { s.agentHeight = 2 * s.cellHeight; }},
        {"max slope", [](NavSettings& s) { s.maxSlope = 90; }},
        {"agent radius", [](NavSettings& s) { s.agentRadius = -1; }},
    };
    for (const Case& c : cases) {
        NavSettings settings;
        c.change(settings);
        // Set up before the build and anew for each case, so that the message is looked for among
        // those of this build.
        LogCapture log;
        EXPECT_EQ(NavMeshBuilder::Build(arena::Geometry(), settings), nullptr) << c.problem;
        EXPECT_TRUE(log.Contains(Severity::Error, c.problem)) << c.problem;
    }

    // Geometry without a floor is reported as a warning, unlike unusable settings, which are
    // errors.
    NavGeometry onlyObstacles;
    onlyObstacles.AddBox(NavSurface::Obstacle, {0, 1, 0}, {1, 1, 1});
    LogCapture log;
    EXPECT_EQ(NavMeshBuilder::Build(onlyObstacles, NavSettings{}), nullptr);
    EXPECT_TRUE(log.Contains(Severity::Warning, "no walkable geometry"));

    NavGeometry tooNarrow;  // narrower than an agent
    // Half extents again: the strip is 0.6 m wide, and taking the radius off both sides leaves
    // nothing to stand on.
    tooNarrow.AddBox(NavSurface::Walkable, {0, -0.5f, 0}, {0.3f, 0.5f, 5});
    EXPECT_EQ(NavMeshBuilder::Build(tooNarrow, NavSettings{}), nullptr);
}

TEST(NavGeometryInput, RejectsMalformedTriangles) {
    NavGeometry g;
    const std::vector<Vec3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Three vertices allow the indices 0 to 2, so 3 is out of range. The second call has two
    // indices, which do not make a whole triangle.
    EXPECT_THROW(g.Add(NavSurface::Walkable, vertices, std::vector<int>{0, 1, 3}),
                 std::invalid_argument);
    EXPECT_THROW(g.Add(NavSurface::Walkable, vertices, std::vector<int>{0, 1}),
                 std::invalid_argument);
    // A refused call must add nothing, not even the vertices that were valid.
    EXPECT_TRUE(g.Empty());
}

TEST(NavMeshDebug, TrianglesCoverTheErodedFloorAndEdgesLieOnIt) {
    NavGeometry g;
    g.AddBox(NavSurface::Walkable, {0, -0.5f, 0}, {5, 0.5f, 5});
    auto mesh = NavMeshBuilder::Build(g, NavSettings{});
    ASSERT_NE(mesh, nullptr);
    const NavDebugGeometry debug = mesh->DebugGeometry();
    // Triangles come as a flat list of three points each and edges as pairs, so the steps of three
    // below never run past the end.
    ASSERT_EQ(debug.triangles.size() % 3, 0u);
    ASSERT_EQ(debug.edges.size() % 2, 0u);
    float area = 0;
    for (size_t i = 0; i < debug.triangles.size(); i += 3) {
        const Vec3 a = debug.triangles[i], b = debug.triangles[i + 1], c = debug.triangles[i + 2];
        area += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    // The floor is 10 m square and loses the radius on each side, or up to one cell more. With a
    // radius of 0.5 and a cell of 0.2 the sides would be 9 and 8.6 m, and the area between 73.96
    // and 81. Overlapping triangles would push the sum over the upper bound and large holes would
    // bring it under the lower.
    const float largest = 10 - 2 * kRadius, smallest = 10 - 2 * (kRadius + kCell);
    EXPECT_LE(area, largest * largest);
    EXPECT_GE(area, smallest * smallest);
    ASSERT_FALSE(debug.edges.empty());
    for (const Vec3& v : debug.edges) {
        // The floor is centred on the origin, so an edge point may be at most half the larger side
        // away from it.
        EXPECT_LE(std::abs(v.x), largest / 2);
        EXPECT_LE(std::abs(v.z), largest / 2);
        ExpectOnSurface(v, 0);
    }
}

}  // namespace
