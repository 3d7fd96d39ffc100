#pragma once

#include <cstdint>
#include <optional>

#include "engine/time/time.h"

namespace engine {

// What a frame drives, in order: the frame start, the due fixed steps, the frame update.
class FrameHandler {
public:
    virtual ~FrameHandler() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void Frame() {}
};

// Turns real time into frames and fixed steps: scaled time accumulates, and every whole fixed
// step in the accumulator runs, at most kMaxFixedStepsPerFrame of them; a longer backlog is
// dropped so that a slow machine slows the game down instead of spiralling. No fixed step runs
// while the time scale is 0: one that sets it is the frame's last.
class FrameLoop {
public:
    explicit FrameLoop(TimeState& state) : _state(state) {}
    void Advance(double realDelta, FrameHandler& handler);
    double Accumulator() const { return _accumulator; }
    int LastFixedSteps() const { return _lastFixedSteps; }
    // No fixed step past this count runs (a replay ends on the step its recording did); the
    // frames go on.
    void StopAfterStep(std::optional<uint64_t> step) { _lastStep = step; }

private:
    TimeState& _state;
    double _accumulator = 0;
    int _lastFixedSteps = 0;
    std::optional<uint64_t> _lastStep;
};

// The clock of tests and headless runs: every frame is exactly one target frame long, or, with
// jitter, a length drawn around it (a fraction of 0.5 gives frames from half to one and a half
// target frames), from a generator of its own so that the simulation's draws stay as they were.
class ManualClock {
public:
    explicit ManualClock(int framesPerSecond = 60, double jitter = 0, uint64_t seed = 1);
    double NextDelta();

private:
    double _frame;
    double _jitter;
    uint64_t _state;
};

}  // namespace engine
