#pragma once

#include <cstdint>

namespace engine {

inline constexpr double kFixedStep = 0.02;
inline constexpr int kMaxFixedStepsPerFrame = 8;

// The values of the current frame. One instance belongs to the running world; Time reads it.
struct TimeState {
    double scale = 1.0;
    double fixedStep = kFixedStep;
    double maximumDelta = 1.0 / 3.0;  // a stalled frame never turns into a huge step
    int targetFrameRate = 60;

    double deltaTime = 0;          // scaled
    double unscaledDeltaTime = 0;  // real
    double time = 0;               // scaled time since start-up
    double fixedTime = 0;          // scaled time of the last fixed step
    uint64_t fixedStepCount = 0;   // fixed steps run since start-up
    double realtime = 0;           // real time since start-up
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    // How far the frame stands between the last fixed step and the next, in [0, 1): the renderer
    // draws moving objects that far from the step before the last towards the last.
    double stepFraction = 0;
};

// The fixed steps that make up `seconds` of scaled time (at least one): seconds given as a float
// (0.3f is a little more than 0.3) still end on the step where they are due.
uint64_t FixedStepsIn(double seconds, double fixedStep);

// Static access to the current frame's time, as game code reads it. Inside a fixed step (fixed
// updates, the systems' fixed steps and the routines the fixed pass resumes) the scaled clock is
// the fixed one, so that the simulation sees the same times whatever the frame rate; the real
// clock is the frame's everywhere.
class Time {
public:
    // Scaled delta of the frame; the fixed step length while inside a fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled time since start-up; the fixed time while inside a fixed step.
    static double TimeSinceStartup();
    static double RealtimeSinceStartup();
    static double FixedTime();
    static uint64_t FixedStepCount();
    static uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool InFixedStep();
    // Between the last fixed step and the next, in [0, 1).
    static float StepFraction();

    static TimeState& State();
    // The world that owns the state installs it; a default state serves when none is.
    static void Install(TimeState* state);
};

}  // namespace engine
