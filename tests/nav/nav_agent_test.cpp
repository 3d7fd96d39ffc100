/*
 * Steps NavAgent components through a World and checks where the agents, their objects and their
 * paths end up. The fixture builds the arena's mesh before a test spawns anything, because an
 * agent looks for the mesh as soon as it is added. SetDestination plans at once, so path status
 * and length are checked before the first step; movement comes with StepFrames. Position normally
 * passes both ways between agent and object: the agent drives the object, and an object moved by
 * hand takes its agent along the surface. Later tests switch that link off, disable the agent, or
 * replace the mesh under it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_settings.h"
#include "engine/nav/navigation.h"
#include "engine/nav/navigation_system.h"
#include "tests/nav/arena.h"

using namespace engine;

namespace {

// Wall checks ask for only half of this as clearance, so the rounding of the mesh's edge cannot
// fail them.
constexpr float kRadius = NavSettings{}.agentRadius;
// The mesh floats up to a cell height (plus the detail tolerance) above the floor.
constexpr float kFloorTolerance = NavSettings{}.cellHeight + NavSettings{}.detailSampleMaxError;
// Turns seconds into frames; the time limits below count on the world advancing 1/60 s a frame.
constexpr int kFramesPerSecond = 60;

// Height is left out because the mesh floats a little above the floor, which would otherwise count
// as distance.
float Horizontal(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

class Agents : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without a mesh.
    void SetUp() override {
        ASSERT_TRUE(world.EnsureSystem<NavigationSystem>().Build(arena::Geometry(), NavSettings{}));
    }
    // The position is set before the component is added, so the agent starts on the mesh at that
    // point and not wherever a new object happens to be.
    NavAgent* Spawn(Vec3 at) {
        SceneObject* o = SceneObject::Create("Agent");
        o->SetPosition(at);
        return o->AddComponent<NavAgent>();
    }
    // Steps until the agent stands within the distance of its path's end, or the time runs out.
    void WalkUntilRemaining(NavAgent& agent, float remaining, float seconds) {
        // Running out of time is not a failure here; callers check the final position themselves.
        // Five seconds allow at most 300 frames.
        for (int f = 0; f < seconds * kFramesPerSecond && agent.RemainingDistance() > remaining;
             ++f)
            world.StepFrames(1);
    }
    NavigationSystem& Nav() { return world.EnsureSystem<NavigationSystem>(); }
    World world;
};

TEST_F(Agents, WalkRoundTheWallToTheirDestinationWithoutEnteringIt) {
    NavAgent* agent = Spawn(arena::kWest);
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(arena::kEast));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    NavPath planned;
    ASSERT_TRUE(Navigation::CalculatePath(arena::kWest, arena::kEast, planned));
    // Nothing has stepped yet, so the agent's distance must equal that of a separate query between
    // the same points. Corner 0 is the start itself, which makes corner 1 the first to steer for.
    EXPECT_NEAR(agent->RemainingDistance(), planned.Length(), 0.01f);
    EXPECT_LT(glm::distance(agent->SteeringTarget(), planned.corners[1]), 0.01f);

    float fastest = 0;
    int frames = 0;
    // At most 900 frames, so an agent that gets stuck ends the loop and fails the arrival check
    // below.
    for (; frames < 15 * kFramesPerSecond && agent->RemainingDistance() > 0.001f; ++frames) {
        world.StepFrames(1);
        const Vec3 p = agent->Owner().Position();
        ASSERT_FALSE(arena::InWall(p, kRadius / 2)) << "frame " << frames;
        ASSERT_NEAR(p.y, 0, kFloorTolerance);
        fastest = std::max(fastest, glm::length(agent->Velocity()));
    }
    EXPECT_LT(Horizontal(agent->Owner().Position(), arena::kEast), 0.01f);
    EXPECT_LE(fastest, agent->Speed() + 1e-3f);
    // Walking the whole path at top speed gives the smallest possible number of frames; gaining
    // speed and braking can only add to it.
    EXPECT_GE(frames, planned.Length() / agent->Speed() * kFramesPerSecond);

    world.StepFrames(30);  // and it stays there
    EXPECT_LT(Horizontal(agent->Owner().Position(), arena::kEast), 0.01f);
    EXPECT_LT(glm::length(agent->Velocity()), 1e-4f);
    // Facing the way it walked the last leg.
    const Vec3 lastLeg = SafeNormalize(planned.corners.back() - planned.corners.end()[-2]);
    // The height of the last leg is dropped before comparing. A dot product of 0.95 allows about
    // 18 degrees between the two directions.
    EXPECT_GT(glm::dot(agent->Owner().Forward(), Vec3(lastLeg.x, 0, lastLeg.z)), 0.95f);
}

TEST_F(Agents, BrakeToStandTheStoppingDistanceShortOfTheEnd) {
    NavAgent* agent = Spawn({-5, 0, -8});
    // At z = -8 the straight line passes beyond the wall's end at z = -6, so the path is 10 m long
    // and the agent should come to rest near x = 3.
    agent->SetStoppingDistance(2);
    ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
    world.StepFrames(8 * kFramesPerSecond);
    EXPECT_NEAR(agent->RemainingDistance(), 2, 0.05f);
    EXPECT_LT(glm::length(agent->Velocity()), 1e-4f);
    // Halting at the stopping distance does not use up the path.
    EXPECT_TRUE(agent->HasPath());
}

TEST_F(Agents, StoppedAgentStandsOnItsPathAndGoesOnWhenReleased) {
    NavAgent* agent = Spawn({-5, 0, -8});
    ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
    world.StepFrames(kFramesPerSecond);
    agent->SetStopped(true);
    world.StepFrames(kFramesPerSecond);  // long enough to brake from full speed
    const Vec3 stoppedAt = agent->Owner().Position();
    world.StepFrames(10);
    // Compared exactly: a stopped agent may not drift at all. The distance left, over 1 m, shows
    // that it was halted on the way and had not simply arrived.
    EXPECT_EQ(agent->Owner().Position(), stoppedAt);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_GT(agent->RemainingDistance(), 1);

    agent->SetStopped(false);
    WalkUntilRemaining(*agent, 0.001f, 5);
    EXPECT_LT(Horizontal(agent->Owner().Position(), {5, 0, -8}), 0.01f);
}

TEST_F(Agents, UnreachableDestinationWalksToThePathEndAndStops) {
    NavAgent* agent = Spawn(arena::kEast);
    ASSERT_TRUE(agent->SetDestination(arena::kIsland));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    // Destination keeps the point asked for, while PathEnd gives the point the path really
    // reaches. The floor ends at x = 10 and the mesh a little before it, hence an end between 9
    // and 10.
    EXPECT_EQ(agent->Destination(), arena::kIsland);
    const Vec3 end = agent->PathEnd();
    EXPECT_GT(end.x, 9);
    EXPECT_LT(end.x, 10);
    WalkUntilRemaining(*agent, 0.001f, 5);
    EXPECT_LT(Horizontal(agent->Owner().Position(), end), 0.01f);
}

// The enemy AI's use: a proxy that never moves itself, placed each step where the figure is, that
// plans paths and names the next corner.
TEST_F(Agents, PlanningProxyFollowsItsObjectAlongTheSurfaceAndNamesTheNextCorner) {
    NavAgent* proxy = Spawn(arena::kWest);
    proxy->SetSpeed(0);
    proxy->SetAcceleration(0);
    ASSERT_TRUE(proxy->SetDestination(arena::kEast));
    NavPath planned;
    // Both ends of the wall are equally far from these points, so the expected corner is taken
    // from a query instead of being written down.
    ASSERT_TRUE(Navigation::CalculatePath(arena::kWest, arena::kEast, planned));
    const Vec3 corner = planned.corners[1];

    world.StepFrames(10);
    EXPECT_LT(Horizontal(proxy->NextPosition(), arena::kWest), 1e-4f) << "it never moves itself";

    SceneObject& object = proxy->Owner();
    object.SetPosition({-2.5f, 0, 3});
    world.StepFrames(2);
    // With no speed of its own, the agent can only have got here by following its object.
    EXPECT_LT(Horizontal(proxy->NextPosition(), {-2.5f, 0, 3}), 1e-3f);
    EXPECT_LT(glm::distance(proxy->SteeringTarget(), corner), 0.01f);
    EXPECT_EQ(proxy->PathStatus(), NavPathStatus::Complete);

    // Pushed into the wall, the agent stops at its edge, and so does the object it drives.
    object.SetPosition({0, 0, 3});
    world.StepFrames(2);
    // The point (0, 0, 3) lies inside the wall, so the agent cannot follow all the way. Its
    // constrained position is written back to the object, and the path survives the push.
    EXPECT_FALSE(arena::InWall(proxy->NextPosition(), kRadius / 2));
    EXPECT_EQ(object.Position(), proxy->NextPosition());
    EXPECT_TRUE(proxy->HasPath());
}

TEST_F(Agents, OffTheMeshTheyPlanNothingUntilWarpedOrMovedOntoIt) {
    const Vec3 nowhere{0, 0, 40};
    NavAgent* agent = Spawn(nowhere);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(arena::kEast));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Invalid);
    // Without a path, PathEnd falls back to the agent's own position.
    EXPECT_EQ(agent->PathEnd(), nowhere);
    world.StepFrames(10);
    EXPECT_EQ(agent->Owner().Position(), nowhere);

    // A warp fails where no surface is near, but from 1 m above the floor it finds the mesh and
    // puts the object down on it.
    EXPECT_FALSE(agent->Warp({0, 5, 40}));
    EXPECT_TRUE(agent->Warp(arena::kWest + Vec3(0, 1, 0)));
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_LT(Horizontal(agent->Owner().Position(), arena::kWest), 1e-3f);
    EXPECT_NEAR(agent->Owner().Position().y, 0, kFloorTolerance);

    NavAgent* other = Spawn(nowhere);
    // The other way onto the mesh: the object is moved by hand and the agent binds during the next
    // steps, without a warp.
    other->Owner().SetPosition(arena::kEast);
    world.StepFrames(2);
    EXPECT_TRUE(other->IsOnNavMesh());
    EXPECT_TRUE(other->SetDestination(arena::kWest));
}

TEST_F(Agents, WithoutUpdateFlagsTheOwnerMovesTheObject) {
    NavAgent* agent = Spawn({-5, 0, -8});
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    SceneObject& object = agent->Owner();
    const Vec3 start = object.Position();
    const Quat rotation = object.Rotation();
    ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
    world.StepFrames(kFramesPerSecond);
    EXPECT_EQ(object.Position(), start);
    EXPECT_EQ(object.Rotation(), rotation);
    // The agent itself has gone more than 2 m in this second, though its object has not moved.
    EXPECT_GT(agent->NextPosition().x, -5 + 2);

    // The owner's own move is constrained to the surface: not into the wall.
    agent->SetNextPosition({0, 0, -5.8f});
    // The requested z = -5.8 is 0.2 inside the wall, whose end lies at -6.
    EXPECT_FALSE(arena::InWall(agent->NextPosition(), kRadius / 2));
    EXPECT_EQ(object.Position(), start);

    agent->SetUpdatePosition(true);
    // Switching the update on moves the object to the agent at once, without a step.
    EXPECT_EQ(object.Position(), agent->NextPosition());
}

TEST_F(Agents, DisabledAgentStandsStillAndRebindsWhereItsObjectIsWhenEnabled) {
    NavAgent* agent = Spawn({-5, 0, -8});
    ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
    world.StepFrames(kFramesPerSecond);
    agent->SetEnabled(false);
    // Disabling drops the path and takes the agent out of the system's count straight away.
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(Nav().AgentCount(), 0u);
    const Vec3 stoppedAt = agent->Owner().Position();
    world.StepFrames(kFramesPerSecond);
    EXPECT_EQ(agent->Owner().Position(), stoppedAt);

    agent->Owner().SetPosition({3, 1, 3});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    // The object was placed 1 m above the floor; enabling binds the agent to the surface below
    // that place, not to where it was disabled.
    EXPECT_LT(Horizontal(agent->NextPosition(), {3, 0, 3}), 1e-3f);
    EXPECT_NEAR(agent->NextPosition().y, 0, kFloorTolerance);
}

TEST_F(Agents, KeptAcrossAMeshChangeTheyRebindOrStayOffUntilPlaced) {
    NavAgent* near = Spawn({-5, 0, -8});
    NavAgent* far = Spawn({5, 0, 5});
    world.KeepAcrossScenes(&near->Owner());
    world.KeepAcrossScenes(&far->Owner());
    ASSERT_TRUE(near->SetDestination({5, 0, -8}));
    world.StepFrames(10);

    // The next stage: one raised floor under the first agent only.
    NavGeometry next;
    // The top of this floor is at y = 1 and it covers z from -10 to -4. The first agent, near z =
    // -8, is under it; the second, at z = 5, is 9 m away from it.
    next.AddBox(NavSurface::Walkable, {0, 0.5f, -7}, {8, 0.5f, 3});
    ASSERT_TRUE(Nav().Build(next, NavSettings{}));

    // No frame has run since Build, so agents must be rebound, and the old path and velocity
    // dropped, within that call.
    EXPECT_TRUE(near->IsOnNavMesh());
    EXPECT_NEAR(near->Owner().Position().y, 1, kFloorTolerance);
    EXPECT_FALSE(near->HasPath()) << "the old path meant the old mesh";
    EXPECT_LT(glm::length(near->Velocity()), 1e-4f);
    EXPECT_FALSE(far->IsOnNavMesh());
    // The target is on the new floor, but the agent is not on the mesh, and that alone makes
    // planning fail.
    EXPECT_FALSE(far->SetDestination({0, 1, -7}));

    ASSERT_TRUE(near->SetDestination({6, 1, -6}));
    EXPECT_EQ(near->PathStatus(), NavPathStatus::Complete);
    WalkUntilRemaining(*near, 0.001f, 5);
    EXPECT_LT(Horizontal(near->Owner().Position(), {6, 1, -6}), 0.01f);
    EXPECT_TRUE(far->Warp({0, 1, -7}));

    Nav().Clear();
    // Clearing takes the mesh from the agents as well as from the static queries.
    EXPECT_FALSE(near->IsOnNavMesh());
    EXPECT_FALSE(Navigation::HasMesh());
}

}  // namespace
