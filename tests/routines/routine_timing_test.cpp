#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/routines/routine.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// Starts one routine from its first Update and notes the frames it starts and resumes in.
struct StartsFromUpdate : Component {
    uint64_t startedIn = 0;
    uint64_t resumedIn = 0;
    int predicateChecks = 0;
    bool once = false;
    void Update() override {
        if (once) return;
        once = true;
        StartRoutine(NextFrameProbe());
        StartRoutine(PredicateProbe());
    }
    Routine NextFrameProbe() {
        startedIn = Time::FrameCount();
        co_await NextFrame{};
        resumedIn = Time::FrameCount();
    }
    Routine PredicateProbe() {
        co_await WaitUntil{[this] {
            ++predicateChecks;
            return false;
        }};
    }
};

TEST(RoutineTiming, ANextFrameWaitStartedInUpdateResumesInTheNextFrame) {
    World world;
    auto* c = SceneObject::Create("Host")->AddComponent<StartsFromUpdate>();
    world.StepFrames(1);
    EXPECT_EQ(c->startedIn, 1u);
    EXPECT_EQ(c->resumedIn, 0u);  // not yet: this frame is the one it began waiting in
    EXPECT_EQ(c->predicateChecks, 0);
    world.StepFrames(1);
    EXPECT_EQ(c->resumedIn, 2u);
    EXPECT_EQ(c->predicateChecks, 1);
}

// Starts one routine from its first FixedUpdate and counts the fixed steps it has seen.
struct StartsFromFixedUpdate : Component {
    int fixedSteps = 0;
    int resumedAtStep = -1;
    void FixedUpdate() override {
        if (fixedSteps++ == 0) StartRoutine(Probe());
    }
    Routine Probe() {
        co_await NextFixedStep{};
        resumedAtStep = fixedSteps;
    }
};

TEST(RoutineTiming, ANextFixedStepWaitStartedInFixedUpdateResumesAfterTheNextFixedStep) {
    World world;
    auto* c = SceneObject::Create("Host")->AddComponent<StartsFromFixedUpdate>();
    world.StepFrames(2);  // 2/60 s: one fixed step
    EXPECT_EQ(c->fixedSteps, 1);
    EXPECT_EQ(c->resumedAtStep, -1);
    world.StepFrames(1);  // 3/60 s: a second fixed step
    EXPECT_EQ(c->fixedSteps, 2);
    EXPECT_EQ(c->resumedAtStep, 2);
}

}  // namespace
