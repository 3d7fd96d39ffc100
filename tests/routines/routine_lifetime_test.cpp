#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/routines/routine.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// A routine that switches its own object off and then awaits a sub-routine: the sub-routine
// belongs to a stopped parent on an inactive object and must never run.
struct SwitchesOffThenAwaits : Component {
    int subTicks = 0;
    Routine Sub() {
        for (;;) {
            ++subTicks;
            co_await NextFrame{};
        }
    }
    Routine Run() {
        co_await NextFrame{};
        Owner().SetActive(false);
        co_await Sub();
    }
};

TEST(RoutineLifetime, AStoppedRoutineStartsNoSubRoutine) {
    World world;
    auto* host = SceneObject::Create("Host")->AddComponent<SwitchesOffThenAwaits>();
    host->StartRoutine(host->Run());
    world.StepFrames(4);
    EXPECT_EQ(host->subTicks, 0);
    EXPECT_EQ(host->RunningRoutines(), 0u);
    EXPECT_EQ(world.Routines().Waiting(), 0u);
}

// A routine whose owner goes at once while the routine runs: the scheduler must not touch the
// owner again once the routine next waits.
struct DestroysItsOwner : Component {
    Routine Run() {
        co_await NextFrame{};
        World::Current().DestroyImmediate(&Owner());
        co_await NextFrame{};
    }
};

TEST(RoutineLifetime, AnOwnerDestroyedByItsRunningRoutineIsNotTouchedAfterwards) {
    World world;
    Ref<SceneObject> object(SceneObject::Create("Host"));
    auto* host = object->AddComponent<DestroysItsOwner>();
    RoutineHandle h = host->StartRoutine(host->Run());
    world.StepFrames(2);
    EXPECT_FALSE(object);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(world.Routines().Waiting(), 0u);
}

}  // namespace

namespace {

// Destroys its own object from Update on the second frame; a routine of it ticks every frame.
struct GoesOnSecondFrame : Component {
    int frames = 0;
    int* ticks = nullptr;
    void Update() override {
        if (++frames == 2) World::Current().Destroy(&Owner());
    }
    Routine Ticks() {
        for (;;) {
            co_await NextFrame{};
            ++*ticks;
        }
    }
};

TEST(RoutineLifetime, RoutinesOfAnObjectDestroyedThisStepDoNotResume) {
    int ticks = 0;
    World world;
    auto* host = SceneObject::Create("Host")->AddComponent<GoesOnSecondFrame>();
    host->ticks = &ticks;
    host->StartRoutine(host->Ticks());
    world.StepFrames(1);
    EXPECT_EQ(ticks, 1);
    world.StepFrames(1);  // the host goes in this frame's Update: its routine stops with it
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(world.Routines().Waiting(), 0u);
}

}  // namespace
