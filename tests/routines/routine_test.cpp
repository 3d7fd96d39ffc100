/*
 * Checks how routines wait, stop and await each other, using one component whose routines append a
 * word to a log at each stage. The tests start them from outside, advance the world by frames of
 * 1/60 s and compare the whole log, so a missing, extra or misplaced resume shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/routines/routine.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

struct Host : Component {
    std::vector<std::string> log;
    RoutineHandle self;

    Routine Waits(double scaled, double real) {
        co_await WaitScaledSeconds{scaled};
        log.push_back("scaled");
        co_await WaitRealSeconds{real};
        log.push_back("real");
    }
    Routine RealOnly(double seconds) {
        co_await WaitRealSeconds{seconds};
        log.push_back("real");
    }
    Routine StopsItself() {
        log.push_back("before");
        co_await NextFrame{};
        // The wait above gives the caller time to store the handle in self, which is read only
        // here.
        StopRoutine(self);
        log.push_back("after stop");  // runs on: a routine stops at its next wait
        co_await NextFrame{};
        log.push_back("never");
    }
    // The name is taken by value: a coroutine keeps its parameters across waits, while a reference
    // to the caller's temporary would dangle after the first one.
    Routine Ticks(std::string name) {
        for (;;) {
            co_await NextFrame{};
            log.push_back(name);
        }
    }
    Routine Child() {
        co_await NextFixedStep{};
        log.push_back("child");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent");
    }
    Routine FrameChild() {
        co_await NextFrame{};
        co_await NextFrame{};
        log.push_back("frame child");
    }
    Routine FrameParent() {
        co_await FrameChild();
        log.push_back("frame parent");
    }
    Routine ZeroWait() {
        co_await WaitScaledSeconds{0};
        log.push_back("zero");
    }
};

class Routines : public ::testing::Test {
protected:
    // Must stay above host: members are initialised in this order, and the object is created in
    // the world that already exists.
    World world;
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
};

TEST_F(Routines, ScaledWaitsHoldWhilePausedRealWaitsDoNot) {
    host->StartRoutine(host->Waits(0.5, 0.5));
    host->StartRoutine(host->RealOnly(0.5));
    Time::SetTimeScale(0);
    world.StepFrames(60);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    world.StepFrames(30);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real", "scaled"}));
    // The second wait of Waits begins only once the scaled one ends, so the paused second does not
    // count towards it; 0.5 s is 30 frames, with one to spare.
    world.StepFrames(31);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real", "scaled", "real"}));
}

TEST_F(Routines, StoppingFromInsideEndsAtTheNextWait) {
    host->self = host->StartRoutine(host->StopsItself());
    world.StepFrames(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"before", "after stop"}));
    EXPECT_FALSE(host->self.IsRunning());
    EXPECT_EQ(host->RunningRoutines(), 0u);
}

TEST_F(Routines, OneRoutineStoppingAnotherDuringAPassIsSafe) {
    RoutineHandle b;
    struct Stopper {
        Host* host;
        // A pointer, because the victim's handle is assigned only after the stopper has been
        // started.
        RoutineHandle* victim;
        Routine Run() {
            co_await NextFrame{};
            host->StopRoutine(*victim);
            host->log.push_back("stopper");
        }
    } stopper{host, &b};
    // Started first so that it resumes first: it stops the other while that one is due in the same
    // pass, before it can log "b".
    host->StartRoutine(stopper.Run());
    b = host->StartRoutine(host->Ticks("b"));
    world.StepFrames(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"stopper"}));
}

TEST_F(Routines, DisablingTheComponentStopsItsRoutines) {
    RoutineHandle h = host->StartRoutine(host->Ticks("t"));
    world.StepFrames(2);
    host->SetEnabled(false);
    EXPECT_FALSE(h.IsRunning());
    host->SetEnabled(true);
    world.StepFrames(2);
    // The two entries date from before the disabling; enabling the component again does not revive
    // a stopped routine.
    EXPECT_EQ(host->log.size(), 2u);
    host->SetEnabled(false);
    EXPECT_FALSE(host->StartRoutine(host->Ticks("x")).IsRunning());  // inactive: refused
}

TEST_F(Routines, AwaitingARoutineResumesWhenItEnds) {
    host->StartRoutine(host->Parent());
    world.StepFrames(1);  // 1/60 s: no fixed step yet
    EXPECT_TRUE(host->log.empty());
    // 2/60 s passes 0.02 s, so the first fixed step ends the child, and the parent follows within
    // the same frame.
    world.StepFrames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(Routines, AParentResumesInTheFrameItsChildEnds) {
    host->StartRoutine(host->FrameParent());
    world.StepFrames(1);
    EXPECT_TRUE(host->log.empty());
    // The child's two waits take both frames; the parent adds no frame of its own.
    world.StepFrames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"frame child", "frame parent"}));
}

TEST_F(Routines, ZeroSecondWaitStillYieldsOnce) {
    host->StartRoutine(host->ZeroWait());
    EXPECT_TRUE(host->log.empty());
    world.StepFrames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"zero"}));
}

TEST_F(Routines, DestroyingTheOwnerStopsRoutines) {
    RoutineHandle h = host->StartRoutine(host->Ticks("t"));
    world.Destroy(&host->Owner());
    world.StepFrames(1);
    // Only the handle and the world are asked from here on, since host must not be read once its
    // object is destroyed.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(world.Routines().Waiting(), 0u);
}

}  // namespace
