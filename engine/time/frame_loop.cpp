#include "engine/time/frame_loop.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Frame deltas such as 1/60 are not exact in binary; without slack a step that is due by
// arithmetic would slip to the next frame.
constexpr double kSlack = 1e-9;

struct FixedScope {
    TimeState& s;
    explicit FixedScope(TimeState& state) : s(state) { s.inFixedStep = true; }
    ~FixedScope() { s.inFixedStep = false; }
};
}  // namespace

void FrameLoop::Advance(double realDelta, FrameHandler& handler) {
    realDelta = std::max(0.0, realDelta);
    _state.frameCount++;
    _state.unscaledDeltaTime = realDelta;
    _state.realtime += realDelta;
    _state.deltaTime = std::min(realDelta, _state.maximumDelta) * _state.scale;
    _state.time += _state.deltaTime;
    _accumulator += _state.deltaTime;

    handler.BeginFrame();

    const double step = _state.fixedStep;
    _lastFixedSteps = 0;
    // Paused by the simulation itself (a death dialogue): it stops on that step, not on whichever
    // step the frame's length reaches; paused before the steps (by a start), none runs.
    while (_state.scale > 0 && _accumulator + kSlack >= step &&
           _lastFixedSteps < kMaxFixedStepsPerFrame &&
           (!_lastStep || _state.fixedStepCount < *_lastStep)) {
        _accumulator -= step;
        _state.fixedTime += step;
        _state.fixedStepCount++;
        _lastFixedSteps++;
        FixedScope scope(_state);
        handler.FixedStep();
    }
    if (_accumulator + kSlack >= step) _accumulator = std::fmod(_accumulator, step);
    if (_accumulator < 0) _accumulator = 0;
    _state.stepFraction = step > 0 ? std::clamp(_accumulator / step, 0.0, 1.0) : 0.0;

    handler.Frame();
}

ManualClock::ManualClock(int framesPerSecond, double jitter, uint64_t seed)
    : _frame(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60)),
      _jitter(std::clamp(jitter, 0.0, 0.9)),
      _state(seed) {}

double ManualClock::NextDelta() {
    if (_jitter <= 0) return _frame;
    // splitmix64: cheap, and alike on every platform.
    uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    const double unit = static_cast<double>(z >> 11) * 0x1.0p-53;  // [0, 1)
    return _frame * (1.0 + _jitter * (2.0 * unit - 1.0));
}

}  // namespace engine
