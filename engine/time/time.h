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
    double realtime = 0;           // real time since start-up
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static access to the current frame's time, as game code reads it.
class Time {
public:
    // Scaled delta of the frame; the fixed step length while inside a fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double TimeSinceStartup();
    static double RealtimeSinceStartup();
    static double FixedTime();
    static uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool InFixedStep();

    static TimeState& State();
    // The world that owns the state installs it; a default state serves when none is.
    static void Install(TimeState* state);
};

}  // namespace engine
