/*
 * Answers game code's questions about time from one installed TimeState, which the frame loop
 * updates. Inside a fixed step the delta and the scaled clock switch to their fixed counterparts;
 * the other getters read the same field everywhere.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
TimeState g_default;
TimeState* g_state = &g_default;
}  // namespace

// Rounds up to whole steps: at 0.02 a wait of 0.05 is 2.5 steps and gives 3, while 0.3f, a hair
// over 15 steps, stays at 15 thanks to the tolerance.
uint64_t FixedStepsIn(double seconds, double fixedStep) {
    // A thousandth of a step of tolerance covers a float's rounding for waits of minutes.
    const double steps = std::ceil(seconds / fixedStep - 1e-3);
    if (!(steps >= 1)) return 1;  // none, negative or not a number: the next step
    constexpr double kForever = 4611686018427387904.0;  // 2^62 steps: never, without overflow
    return steps >= kForever ? static_cast<uint64_t>(kForever) : static_cast<uint64_t>(steps);
}

TimeState& Time::State() {
    return *g_state;
}
// The state is not owned: whoever installs one must install another, or null for the default,
// before it is destroyed.
void Time::Install(TimeState* state) {
    g_state = state ? state : &g_default;
}

float Time::DeltaTime() {
    return static_cast<float>(g_state->inFixedStep ? g_state->fixedStep : g_state->deltaTime);
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(g_state->unscaledDeltaTime);
}
float Time::FixedDeltaTime() {
    return static_cast<float>(g_state->fixedStep);
}
float Time::TimeScale() {
    return static_cast<float>(g_state->scale);
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, which pauses; so does a NaN, because std::max keeps its first
    // argument when the comparison fails.
    g_state->scale = std::max(0.0f, scale);
}
double Time::TimeSinceStartup() {
    return g_state->inFixedStep ? g_state->fixedTime : g_state->time;
}
double Time::RealtimeSinceStartup() {
    return g_state->realtime;
}
double Time::FixedTime() {
    return g_state->fixedTime;
}
uint64_t Time::FixedStepCount() {
    return g_state->fixedStepCount;
}
uint64_t Time::FrameCount() {
    return g_state->frameCount;
}
int Time::TargetFrameRate() {
    return g_state->targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    g_state->targetFrameRate = fps;
}
bool Time::InFixedStep() {
    return g_state->inFixedStep;
}
float Time::StepFraction() {
    return static_cast<float>(g_state->stepFraction);
}

}  // namespace engine
