/*
 * Checks the pose an object is drawn with, which is blended between the last two fixed steps while
 * Position and Rotation hold the simulation's own values. A Driver moves its target in
 * FixedUpdate, the tests step frames at chosen rates, and the drawn pose is compared with what
 * Time::StepFraction predicts. Further tests cover jumps that must not be blended, moves made
 * between steps, and reads from inside a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// Moves its target a metre along x and turns it a degree about y every fixed step; on step
// `jumpAt` it then runs `jump`, inside that step.
struct Driver : Component {
    Ref<SceneObject> target;
    uint64_t jumpAt = 0;
    std::function<void(Driver&)> jump;

    void FixedUpdate() override {
        SceneObject* t = target.Get();
        if (!t) return;
        t->SetPosition(t->Position() + Vec3(1, 0, 0));
        t->SetRotation(t->Rotation() * Euler(0, 1, 0));
        // Runs after the step's own move, so the jump has the last word: the runner reaches x = 10
        // on step 10 and is then sent to its new place.
        if (jump && Time::FixedStepCount() == jumpAt) jump(*this);
    }
};

// Degrees about y, exact near zero where the angle between quaternions is not.
float Yaw(Quat q) {
    // Zero along +Z and 90 along +X. The result wraps at 180 degrees, so a test that expects it to
    // keep growing must stay below 180 steps of one degree.
    const Vec3 f = q * kForward;
    return glm::degrees(std::atan2(f.x, f.z));
}

Driver* Drive(SceneObject* target) {
    auto* driver = SceneObject::Create("Driver")->AddComponent<Driver>();
    driver->target = target;
    return driver;
}

TEST(DrawnPose, EveryFrameDrawsBetweenTheLastTwoStepsAtAnyFrameRate) {
    for (int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        World world;
        world.TimeValues().targetFrameRate = fps;
        SceneObject* body = SceneObject::Create("Body");
        SceneObject* arm = SceneObject::Create("Arm");
        arm->SetParent(body);
        // A metre ahead of the body, so the arm's drawn place depends on the body's drawn turn as
        // well as on its place.
        arm->SetLocalPosition({0, 0, 1});
        Drive(body);

        // Below any value drawn, since the first drawn x may be exactly 0 and must still count as
        // an advance.
        float lastX = -1, lastYaw = -1;
        // One and a half seconds at each rate: 45, 90 or 216 frames.
        for (int frame = 0; frame < fps * 3 / 2; ++frame) {
            world.StepFrames(1);
            const auto moved = static_cast<float>(world.TimeValues().fixedStepCount);
            // The simulation stands on whole steps, whatever is drawn.
            EXPECT_EQ(body->Position(), Vec3(moved, 0, 0));
            if (moved == 0) continue;  // at rest before the first step
            const float x = body->DrawnPosition().x;
            const float yaw = Yaw(body->DrawnRotation());
            // Drawing trails the simulation by up to one step: after 7 steps with a fraction of
            // 0.25, x is 7 - 1 + 0.25 = 6.25.
            EXPECT_NEAR(x, moved - 1 + Time::StepFraction(), 1e-4f);
            EXPECT_GT(x, lastX) << "frame " << frame << " repeats a place";
            EXPECT_GT(yaw, lastYaw) << "frame " << frame << " repeats a turn";
            lastX = x;
            lastYaw = yaw;
            // What hangs on it follows the drawn pose, not the simulation's.
            const Vec3 hand = body->DrawnPosition() + body->DrawnRotation() * Vec3(0, 0, 1);
            EXPECT_NEAR(glm::distance(arm->DrawnPosition(), hand), 0.0f, 1e-4f);
            EXPECT_NEAR(glm::distance(arm->DrawnTransformPoint(Vec3(0)), hand), 0.0f, 1e-4f);
        }
    }
}

TEST(DrawnPose, AJumpIsDrawnWhereItLandsAndNeverOnTheWay) {
    struct Case {
        std::string name;
        std::function<void(Driver&)> jump;
        bool sweeps;  // no snap: the frames between draw it on its way
    };
    const Vec3 far{100, 0, 0};
    // Only the plain move may be drawn on its way. The others drop the old pose through an
    // explicit snap, a spell of being inactive, a new parent, or being a new object.
    const Case cases[] = {
        {"warp",
         [&](Driver& d) {
             d.target->SetPosition(far);
             d.target->SnapPose();
         },
         false},
        {"pooled reuse",
         [&](Driver& d) {
             d.target->SetActive(false);
             d.target->SetPosition(far);
             d.target->SetActive(true);
         },
         false},
        {"new parent",
         [&](Driver& d) {
             SceneObject* holder = SceneObject::Create("Holder");
             holder->SetPosition(far);
             d.target->SetParent(holder, false);
             d.target->SetLocalPosition(Vec3(0));
         },
         false},
        {"spawn",
         [&](Driver& d) {
             SceneObject* spawned = SceneObject::Create("Spawned");
             spawned->SetPosition(far);
             // From here on the driver moves the new object, and the checks below follow it too.
             d.target = spawned;
         },
         false},
        {"plain move", [&](Driver& d) { d.target->SetPosition(far); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.TimeValues().targetFrameRate = 144;
        Driver* driver = Drive(SceneObject::Create("Runner"));
        driver->jumpAt = 10;
        driver->jump = c.jump;
        bool sweptPast = false, drawnOnLanding = false;
        while (world.TimeValues().fixedStepCount < 20) {
            world.StepFrames(1);
            const float x = driver->target->DrawnPosition().x;
            // Before the jump x is at most 10, so a value between 20 and 100 can only be a blend
            // across it: halfway from 9 to 100 is 54.5.
            if (x > 20 && x < far.x - 1e-3f) sweptPast = true;
            if (world.TimeValues().fixedStepCount == driver->jumpAt && x == far.x)
                drawnOnLanding = true;
        }
        EXPECT_EQ(sweptPast, c.sweeps);
        EXPECT_EQ(drawnOnLanding, !c.sweeps);
        // It goes on moving from where it landed, drawn between steps again.
        EXPECT_EQ(driver->target->Position().x, far.x + 10);
        EXPECT_LT(driver->target->DrawnPosition().x, far.x + 10);
    }
}

TEST(DrawnPose, MovesBetweenStepsAreDrawnAsMadeAndTheRestStillBlends) {
    World world;
    world.TimeValues().targetFrameRate = 144;
    SceneObject* runner = SceneObject::Create("Runner");
    Drive(runner);
    // Stops at least 0.3 into a step, with both blended poses known, so drawn and simulated poses
    // differ but the remaining turn is under a degree.
    while (world.TimeValues().fixedStepCount < 5 || Time::StepFraction() < 0.3f)
        world.StepFrames(1);
    ASSERT_NE(runner->DrawnPosition(), runner->Position());

    // Presentation placing it between steps: the place is drawn at once, the turn still blends.
    runner->SetPosition({50, 0, 0});
    EXPECT_EQ(runner->DrawnPosition(), Vec3(50, 0, 0));
    // One step turns one degree, so the drawn turn lags by 1 minus the fraction: at most 0.7
    // degrees here, but not zero.
    EXPECT_LT(Angle(runner->DrawnRotation(), runner->Rotation()), 1.0f - 1e-3f);
    EXPECT_GT(Angle(runner->DrawnRotation(), runner->Rotation()), 1e-3f);

    // A snap between steps holds the turn too, until the next step moves it.
    runner->SnapPose();
    EXPECT_EQ(runner->DrawnRotation(), runner->Rotation());
    const uint64_t step = world.TimeValues().fixedStepCount;
    while (world.TimeValues().fixedStepCount == step) {
        world.StepFrames(1);
        if (world.TimeValues().fixedStepCount == step) {
            EXPECT_EQ(runner->DrawnPosition(), Vec3(50, 0, 0));
        }
    }
    // The step goes from 50 to 51, and the blend starts at the snapped place: a fraction of 0.25
    // draws 50.25.
    EXPECT_NEAR(runner->DrawnPosition().x, 50 + Time::StepFraction(), 1e-4f);
}

TEST(DrawnPose, InsideAFixedStepTheDrawnPoseIsTheSimulations) {
    World world;
    world.TimeValues().targetFrameRate = 144;
    SceneObject* runner = SceneObject::Create("Runner");
    Drive(runner);
    struct Reader : Component {
        Ref<SceneObject> runner;
        int mismatches = 0;
        void FixedUpdate() override {
            // Compared exactly, since code in a fixed step that reads the drawn pose must not get
            // one that lags behind the simulation.
            if (runner->DrawnLocalToWorld() != runner->LocalToWorld()) ++mismatches;
        }
    };
    auto* reader = SceneObject::Create("Reader")->AddComponent<Reader>();
    reader->runner = runner;
    world.StepFrames(100);
    EXPECT_EQ(reader->mismatches, 0);
}

}  // namespace
