#pragma once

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

private:
    TimeState& _state;
    double _accumulator = 0;
    int _lastFixedSteps = 0;
};

// The clock of tests and headless runs: every frame is exactly one target frame long.
class ManualClock {
public:
    explicit ManualClock(int framesPerSecond = 60) : _fps(framesPerSecond) {}
    double NextDelta() const { return 1.0 / (_fps > 0 ? _fps : 60); }

private:
    int _fps;
};

}  // namespace engine
