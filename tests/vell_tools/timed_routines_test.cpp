/*
 * Drives TimedRoutines through a world stepped by hand at 60 frames a second, so delays turn into
 * frame counts: 0.5 s is 30 frames. The static functions start routines on a shared host
 * component, and the tests count callbacks before and after the frame where each is due. They
 * cover one-shot and repeating waits, scaled and real time, nested routines, stopping, and what
 * happens when a host is destroyed.
 */
#include "vell/tools/timed_routines.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "tests/vell_tools/test_support.h"

namespace {

using engine::RoutineHandle;
using engine::Time;
using vell::TimedRoutines;

class TimedRoutinesTest : public ::testing::Test {
protected:
    TimedRoutines::Callback Count() {
        return [this] { ++calls; };
    }
    engine::World world;
    int calls = 0;
};

TEST_F(TimedRoutinesTest, WaitForSecondsCallsOnceAfterTheDelay) {
    TimedRoutines::WaitForSeconds(0.5f, Count());
    // The delay ends around frame 30, so the checks sit at 29 and 31, leaving a frame for rounding
    // on either side.
    world.StepFrames(29);
    EXPECT_EQ(calls, 0);
    world.StepFrames(2);
    EXPECT_EQ(calls, 1);
    world.StepFrames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimedRoutinesTest, RepeatEverySecondsCallsAfterEachFullDelayNeverAtOnce) {
    std::vector<double> at;
    TimedRoutines::RepeatEverySeconds(2.0f, [&] { at.push_back(Time::TimeSinceStartup()); });
    EXPECT_TRUE(at.empty());
    // Calls are due at 2, 4 and 6 s, and the next only at 8 s. The times are compared directly
    // with the world's clock, which has to start near zero.
    world.StepFrames(366);  // 6.1 s
    ASSERT_EQ(at.size(), 3u);
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i], 2.0 * (i + 1), 2 * vell::test::kFrame);
}

TEST_F(TimedRoutinesTest, ScaledWaitsHoldWhileTimeStandsStillRealTimeOnesRunOn) {
    using Start = RoutineHandle (*)(float, TimedRoutines::Callback);
    struct Case {
        const char* name;
        Start start;
        int callsWhilePaused;  // 40 frames at time scale 0
        // A running total, not a count for the second half alone. 40 frames last about 0.67 s, so
        // a real-time repeat of 0.5 s fires in each half, while a scaled one only starts counting
        // after the pause.
        int callsAfterResume;  // and 40 more at time scale 1
    };
    const Case cases[] = {
        {"WaitForSeconds", &TimedRoutines::WaitForSeconds, 0, 1},
        {"WaitForSecondsRealtime", &TimedRoutines::WaitForSecondsRealtime, 1, 1},
        {"RepeatEverySeconds", &TimedRoutines::RepeatEverySeconds, 0, 1},
        {"RepeatEverySecondsRealtime", &TimedRoutines::RepeatEverySecondsRealtime, 1, 2},
    };
    for (const Case& c : cases) {
        calls = 0;
        Time::SetTimeScale(0);
        RoutineHandle handle = c.start(0.5f, Count());
        world.StepFrames(40);
        EXPECT_EQ(calls, c.callsWhilePaused) << c.name;
        Time::SetTimeScale(1);
        world.StepFrames(40);
        EXPECT_EQ(calls, c.callsAfterResume) << c.name;
        // Ends the repeating cases; one left running would add its calls to the next row's count.
        TimedRoutines::Stop(handle);
    }
}

TEST_F(TimedRoutinesTest, StopEndsARepeatAndAnEmptyCallbackIsSkipped) {
    RoutineHandle repeat = TimedRoutines::RepeatEverySeconds(0.1f, Count());
    RoutineHandle silent = TimedRoutines::RepeatEverySeconds(0.1f, nullptr);
    // 0.1 s is six frames, so seven hold the first call but not the second, due near frame 12.
    world.StepFrames(7);
    EXPECT_EQ(calls, 1);
    TimedRoutines::Stop(repeat);
    world.StepFrames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(repeat.IsRunning());
    // An empty callback does not end the repeat; the routine keeps running and calls nothing.
    EXPECT_TRUE(silent.IsRunning());
}

// Counts a round only after its last wait, so a caller that goes on too early sees the old number.
engine::Routine Frames(int n, int* rounds) {
    for (int i = 0; i < n; ++i) co_await engine::NextFrame{};
    ++*rounds;
}

engine::Routine Instant(int* rounds) {
    ++*rounds;
    // The co_return is what makes this a coroutine, as nothing here waits.
    co_return;
}

TEST_F(TimedRoutinesTest, WaitRoutineRunsTheNestedRoutineToItsEndFirst) {
    int rounds = 0;
    TimedRoutines::Instance()->StartRoutine(TimedRoutines::WaitRoutine(Frames(3, &rounds), [&] {
        EXPECT_EQ(rounds, 1);
        ++calls;
    }));
    world.StepFrames(2);
    EXPECT_EQ(calls, 0);
    world.StepFrames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimedRoutinesTest, RepeatOfARoutineRunsAFreshRoundEachTimeAndNeverSpins) {
    int slowRounds = 0, instantRounds = 0;
    // Takes a factory rather than a routine, because a coroutine that has run to its end cannot be
    // started over; each round needs a new one.
    TimedRoutines::Instance()->StartRoutine(
        TimedRoutines::RepeatRoutine([&] { return Frames(2, &slowRounds); }, Count()));
    // A round that never waits would loop forever inside one frame; it waits for the next.
    TimedRoutines::Instance()->StartRoutine(
        TimedRoutines::RepeatRoutine([&] { return Instant(&instantRounds); }, nullptr));
    world.StepFrames(12);
    // A lower bound only, which leaves room for a frame spent between rounds; the callback must
    // still match the rounds exactly.
    EXPECT_GE(slowRounds, 3);
    EXPECT_EQ(calls, slowRounds);
    EXPECT_EQ(instantRounds, 13);  // one at the start, then one per frame
    // With an empty factory there is nothing to repeat, so the routine ends as soon as it starts.
    RoutineHandle ended = TimedRoutines::Instance()->StartRoutine(
        TimedRoutines::RepeatRoutine(TimedRoutines::RoutineFactory(), Count()));
    EXPECT_FALSE(ended.IsRunning());
}

TEST_F(TimedRoutinesTest, NothingStartsOnceTheHostIsDestroyed) {
    TimedRoutines::WaitForSeconds(0.1f, Count());
    TimedRoutines* host = TimedRoutines::Instance();
    world.Destroy(&host->Owner());
    world.StepFrames(1);
    RoutineHandle refused = TimedRoutines::WaitForSeconds(0.1f, Count());
    EXPECT_FALSE(refused.IsRunning());
    // Stopping a handle that never ran must be accepted.
    TimedRoutines::Stop(refused);
    world.StepFrames(30);
    // Covers both waits: the one pending when the host went and the one refused after. The lookup
    // below shows that no new host was made.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(world.KeptScene()->FindRoot("TimedRoutines"), nullptr);
}

TEST_F(TimedRoutinesTest, AnOlderHostGoingLeavesTheServiceRunning) {
    TimedRoutines* older = TimedRoutines::Instance();
    // A second host is added while the first still lives, so the first one's destruction must not
    // switch the service off.
    engine::SceneObject::Create("Newer")->AddComponent<TimedRoutines>();
    world.Destroy(&older->Owner());
    world.StepFrames(1);
    TimedRoutines::WaitForSeconds(0.1f, Count());
    world.StepFrames(7);
    EXPECT_EQ(calls, 1);
}

}  // namespace
