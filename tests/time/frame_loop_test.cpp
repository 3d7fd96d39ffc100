/*
 * Drives FrameLoop directly with chosen frame lengths and counting handlers, without a world. Each
 * test makes a TimeState, builds the loop on it and calls Advance, which calls back into the
 * handler and updates that same state. The handlers that pause do so by writing the scale while
 * Advance is running, which checks when the loop reads it. The last test covers FixedStepsIn, the
 * conversion from seconds to whole steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/frame_loop.h"

using namespace engine;

namespace {

struct Counter : FrameHandler {
    int fixed = 0, frames = 0;
    void FixedStep() override { ++fixed; }
    void Frame() override { ++frames; }
};

TEST(FrameLoop, AccumulatesFixedStepsAndCapsTheCatchUp) {
    struct Case {
        double frameDelta;
        int frames;
        int expectedFixed;
    };
    // 50 steps per second of scaled time; a long stall runs at most 8 and drops the rest.
    const Case cases[] = {
        {1.0 / 60, 60, 50}, {1.0 / 60, 1, 0}, {0.02, 1, 1}, {0.25, 1, 8}, {0.25, 2, 16},
    };
    for (const Case& c : cases) {
        TimeState state;
        // Longer than any frame in the cases, so that the cap of 8 steps is what limits the 0.25 s
        // ones.
        state.maximumDelta = 1.0;
        FrameLoop loop(state);
        Counter counter;
        for (int i = 0; i < c.frames; ++i) loop.Advance(c.frameDelta, counter);
        EXPECT_EQ(counter.fixed, c.expectedFixed) << c.frameDelta << " x " << c.frames;
        EXPECT_EQ(counter.frames, c.frames);
        // Shows that the excess is dropped: 0.25 s is 12.5 steps, and keeping what is left after 8
        // would leave 0.09 s here. The count of 16 for two such frames would come out either way.
        EXPECT_LT(loop.Accumulator(), state.fixedStep);
        EXPECT_DOUBLE_EQ(state.stepFraction, loop.Accumulator() / state.fixedStep);
    }
}

TEST(FrameLoop, TimeScaleZeroStopsFixedStepsAndScaledTimeButNotRealTime) {
    TimeState state;
    FrameLoop loop(state);
    Counter counter;
    state.scale = 0;
    for (int i = 0; i < 60; ++i) loop.Advance(1.0 / 60, counter);
    EXPECT_EQ(counter.fixed, 0);
    EXPECT_DOUBLE_EQ(state.time, 0.0);
    EXPECT_NEAR(state.realtime, 1.0, 1e-9);
    EXPECT_EQ(state.frameCount, 60u);
    state.scale = 2;
    loop.Advance(0.1, counter);
    EXPECT_EQ(counter.fixed, 8);  // 0.2 s of scaled time would be 10 steps: capped
    // The cap holds back steps, not the clock: time moves by the full 0.2 s although 8 steps cover
    // only 0.16 s.
    EXPECT_NEAR(state.time, 0.2, 1e-9);
}

}  // namespace

namespace {

// Pauses the game from inside its third fixed step, as a death dialogue would.
struct PausesOnThirdStep : FrameHandler {
    // The state the loop itself runs on, so a scale written here takes effect inside the current
    // Advance.
    TimeState& state;
    int fixed = 0;
    explicit PausesOnThirdStep(TimeState& s) : state(s) {}
    void FixedStep() override {
        if (++fixed == 3) state.scale = 0;
    }
};

TEST(FrameLoop, APauseFromAFixedStepStopsOnThatStepAtAnyFrameRate) {
    // A frame of 0.15 s has room for seven steps, so the loop must look at the scale again after
    // each one; at 1/144 s the steps fall in separate frames.
    for (double frame : {1.0 / 144, 1.0 / 60, 1.0 / 30, 0.15}) {
        TimeState state;
        FrameLoop loop(state);
        PausesOnThirdStep handler(state);
        for (int i = 0; i < 100; ++i) loop.Advance(frame, handler);
        EXPECT_EQ(handler.fixed, 3) << frame;
        EXPECT_EQ(state.fixedStepCount, 3u) << frame;
    }
}

// Pauses the game at the start of its second frame, as a start-up dialogue would.
struct PausesAtSecondFrame : FrameHandler {
    TimeState& state;
    int frames = 0, fixed = 0;
    explicit PausesAtSecondFrame(TimeState& s) : state(s) {}
    void BeginFrame() override {
        if (++frames == 2) state.scale = 0;
    }
    void FixedStep() override { ++fixed; }
};

TEST(FrameLoop, APauseAtTheStartOfAFrameRunsNoneOfItsSteps) {
    TimeState state;
    FrameLoop loop(state);
    PausesAtSecondFrame handler(state);
    // Half a step long, so it runs none, and a step counted later could only come from the paused
    // frames.
    loop.Advance(0.01, handler);
    loop.Advance(0.05, handler);  // two steps' worth were already accumulated
    loop.Advance(0.05, handler);
    EXPECT_EQ(handler.fixed, 0);
    EXPECT_EQ(state.fixedStepCount, 0u);
}

}  // namespace

namespace {

TEST(FixedStepsIn, CountsWholeStepsForgivingAFloatsRoundingAndNeverOverflows) {
    struct Case {
        double seconds;
        uint64_t steps;
    };
    // As a float, 0.3 lies slightly above 0.3, and plain rounding up would give 16 instead of 15;
    // 0.3001 is 15.005 steps and does round up to 16. Zero, negative and NaN input give the
    // minimum of 1, and 1e300 stops at 2^62 instead of overflowing the integer.
    const Case cases[] = {
        {0.5, 25},  {0.3f, 15},     {0.3001, 16},        {0.0, 1},          {-2.0, 1},
        {0.001, 1}, {120.7f, 6035}, {1e300, 1ull << 62}, {std::nan(""), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(FixedStepsIn(c.seconds, 0.02), c.steps) << c.seconds;
}

}  // namespace
