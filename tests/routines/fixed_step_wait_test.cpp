/*
 * Checks which clock a routine's wait follows when it begins inside a fixed step, in a frame
 * update or while the game is paused. The components start their routines once from FixedUpdate or
 * Update and record the step count, clock or fixed-step flag on resuming; each test advances a
 * fresh World by frames and then reads those records. Steps last 0.02 s, so the expected ends are
 * whole step numbers that must not move with the frame rate. A delayed Destroy is held to the same
 * rule.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/routines/routine.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// A dash-like delay begun by the simulation: where and when it ends, whatever the frame rate.
struct DelayFromFixedUpdate : Component {
    double seconds = 0.5;
    bool started = false;
    double clockAtStart = -1;
    uint64_t endedOnStep = 0;
    bool endedInFixedStep = false;
    double clockAtEnd = -1;
    void FixedUpdate() override {
        // FixedUpdate comes again on later steps; without this guard each one would start another
        // delay and overwrite the records.
        if (started) return;
        started = true;
        clockAtStart = Time::TimeSinceStartup();
        StartRoutine(Delay());
    }
    Routine Delay() {
        co_await WaitFixedSeconds{seconds};
        endedOnStep = Time::FixedStepCount();
        endedInFixedStep = Time::InFixedStep();
        clockAtEnd = Time::TimeSinceStartup();
    }
};

TEST(FixedStepWaits, AFixedWaitBegunInAFixedStepEndsOnTheSameStepAtAnyFrameRate) {
    // At 144 a frame is shorter than a 0.02 s step, so some frames run none; at 7 it lasts about
    // 0.143 s and spans several. Two seconds of frames leave room past the expected end at 0.52 s.
    for (int fps : {30, 60, 144, 7}) {
        World world;
        world.TimeValues().targetFrameRate = fps;
        auto* c = SceneObject::Create("Host")->AddComponent<DelayFromFixedUpdate>();
        world.StepFrames(fps * 2);
        ASSERT_TRUE(c->started) << fps;
        EXPECT_DOUBLE_EQ(c->clockAtStart, 0.02) << fps;  // the fixed clock, not the frame's
        EXPECT_EQ(c->endedOnStep, 26u) << fps;           // 25 steps of 0.02 s after step 1
        EXPECT_TRUE(c->endedInFixedStep) << fps;
        EXPECT_NEAR(c->clockAtEnd, 0.52, 1e-9) << fps;
    }
}

// Waits of the kinds that keep to frames, begun inside a fixed step.
struct FrameKindsFromFixedUpdate : Component {
    bool started = false;
    // Starts as the opposite of what the test expects, so a probe that never resumes cannot pass
    // the check.
    bool nextFrameInFixedStep = true;
    int nextFrameResumes = 0;
    int realWaitResumes = 0;
    int predicateResumes = 0;
    bool flag = false;
    void FixedUpdate() override {
        if (started) return;
        started = true;
        StartRoutine(NextFrameProbe());
        StartRoutine(RealTimeProbe());
        StartRoutine(PredicateProbe());
    }
    Routine NextFrameProbe() {
        co_await NextFrame{};
        nextFrameInFixedStep = Time::InFixedStep();
        ++nextFrameResumes;
    }
    Routine RealTimeProbe() {
        co_await WaitRealSeconds{0.25};
        ++realWaitResumes;
    }
    Routine PredicateProbe() {
        // The predicate reads the flag through this, so the test can satisfy it between two
        // frames.
        co_await WaitUntil{[this] { return flag; }};
        ++predicateResumes;
    }
};

TEST(FixedStepWaits, FrameRealTimeAndPredicateWaitsBegunInAFixedStepKeepTheirKind) {
    World world;
    auto* c = SceneObject::Create("Host")->AddComponent<FrameKindsFromFixedUpdate>();
    world.StepFrames(2);  // the first fixed step starts them
    ASSERT_TRUE(c->started);
    Time::SetTimeScale(0);  // paused: no fixed step runs from here on
    world.StepFrames(1);
    EXPECT_EQ(c->nextFrameResumes, 1);
    EXPECT_FALSE(c->nextFrameInFixedStep);
    c->flag = true;
    world.StepFrames(1);
    EXPECT_EQ(c->predicateResumes, 1);
    EXPECT_EQ(c->realWaitResumes, 0);
    // The two paused frames before this make about 0.033 s, too short for the 0.25 s wait; fifteen
    // more at 60 frames a second bring it to 17/60, about 0.283 s.
    world.StepFrames(15);  // a quarter of a second of real time while paused
    EXPECT_EQ(c->realWaitResumes, 1);
}

// A fixed wait begun by a routine the fixed pass resumed, and a scaled one begun in a frame update.
struct ChainedWaits : Component {
    bool started = false;
    uint64_t chainEndedOnStep = 0;
    bool chainEndedInFixedStep = false;
    bool frameWaitEndedInFixedStep = true;
    double frameWaitStartedAt = -1;
    double frameWaitEndedAt = -1;
    void FixedUpdate() override {
        if (started) return;
        started = true;
        StartRoutine(Chain());
    }
    void Update() override {
        // The start time doubles as the guard: -1 means not started, and a clock reading is zero
        // or more.
        if (frameWaitStartedAt >= 0) return;
        frameWaitStartedAt = Time::TimeSinceStartup();
        StartRoutine(FrameWait());
    }
    Routine Chain() {
        // This wait hands the routine to the fixed pass, so the next one begins in a resumed
        // routine and not in FixedUpdate itself.
        co_await NextFixedStep{};
        co_await WaitFixedSeconds{0.1};
        chainEndedOnStep = Time::FixedStepCount();
        chainEndedInFixedStep = Time::InFixedStep();
    }
    Routine FrameWait() {
        co_await WaitScaledSeconds{0.1};
        frameWaitEndedInFixedStep = Time::InFixedStep();
        frameWaitEndedAt = Time::TimeSinceStartup();
    }
};

TEST(FixedStepWaits, SimulationRoutinesStayOnTheFixedClockAndFrameRoutinesOnTheFrameClock) {
    World world;
    // At 30 frames a second 0.1 s is exactly three frames, so the frame clock can meet the
    // tolerance below.
    world.TimeValues().targetFrameRate = 30;
    auto* c = SceneObject::Create("Host")->AddComponent<ChainedWaits>();
    world.StepFrames(30);
    EXPECT_EQ(c->chainEndedOnStep, 7u);  // resumed on step 2, then 5 steps
    EXPECT_TRUE(c->chainEndedInFixedStep);
    EXPECT_FALSE(c->frameWaitEndedInFixedStep);
    EXPECT_NEAR(c->frameWaitEndedAt - c->frameWaitStartedAt, 0.1, 1e-9);
}

// A simulation delay begun by a frame update while the game is paused (a button's revival).
struct FixedWaitFromAPausedFrame : Component {
    bool started = false;
    uint64_t startedOnStep = 0;
    uint64_t endedOnStep = 0;
    bool endedInFixedStep = false;
    void Update() override {
        // Holds off until the time scale is zero, so the delay begins in a frame update with no
        // fixed step running.
        if (started || Time::TimeScale() > 0) return;
        started = true;
        startedOnStep = Time::FixedStepCount();
        StartRoutine(Delay());
    }
    Routine Delay() {
        co_await WaitFixedSeconds{0.1};
        endedOnStep = Time::FixedStepCount();
        endedInFixedStep = Time::InFixedStep();
    }
};

TEST(FixedStepWaits, AFixedWaitBegunOutsideAFixedStepCountsTheStepsToCome) {
    for (int fps : {30, 144}) {
        World world;
        world.TimeValues().targetFrameRate = fps;
        auto* c = SceneObject::Create("Host")->AddComponent<FixedWaitFromAPausedFrame>();
        // Half a second of play first, so the end has to be counted from a step other than zero:
        // begun after step 25, a 0.1 s wait ends on step 30.
        world.StepFrames(fps / 2);
        Time::SetTimeScale(0);
        world.StepFrames(fps);  // a paused second holds it
        ASSERT_TRUE(c->started) << fps;
        EXPECT_EQ(c->endedOnStep, 0u) << fps;
        Time::SetTimeScale(1);
        world.StepFrames(fps);
        EXPECT_EQ(c->endedOnStep, c->startedOnStep + 5) << fps;
        EXPECT_TRUE(c->endedInFixedStep) << fps;
    }
}

struct Marker : Component {
    uint64_t* destroyedOnStep = nullptr;
    // Writes through the pointer unchecked, so it must be set before the object can go.
    void OnDestroy() override { *destroyedOnStep = Time::FixedStepCount(); }
};

struct DelayedDestroyer : Component {
    Ref<SceneObject> victim;
    bool done = false;
    void FixedUpdate() override {
        if (done) return;
        done = true;
        // 0.3f is slightly more than 0.3, yet the test expects exactly 15 steps: that rounding
        // must not cost a sixteenth.
        World::Current().Destroy(victim.Get(), 0.3f);
    }
};

TEST(FixedStepWaits, ADelayedDestroyAskedForInAFixedStepLandsOnTheSameStepAtAnyFrameRate) {
    for (int fps : {30, 60, 144}) {
        World world;
        world.TimeValues().targetFrameRate = fps;
        uint64_t destroyedOnStep = 0;
        SceneObject* victim = SceneObject::Create("Victim");
        victim->AddComponent<Marker>()->destroyedOnStep = &destroyedOnStep;
        SceneObject::Create("Destroyer")->AddComponent<DelayedDestroyer>()->victim = victim;
        world.StepFrames(fps);
        EXPECT_EQ(destroyedOnStep, 16u) << fps;  // asked on step 1, 15 steps of 0.02 s later
    }
}

}  // namespace
