/*
 * Builds coroutines that wait and then call back, once or repeatedly, and runs them on a single
 * host component. The public start functions all go through Start, which reaches the host by
 * Instance(). Destroying the current host sets a static flag that turns later starts and stops
 * into no-ops until the world ends.
 */
#include "vell/tools/timed_routines.h"

#include <cstdint>
#include <utility>

#include "engine/time/time.h"
#include "vell/tools/world_bound_state.h"

namespace vell {

engine::RoutineHandle TimedRoutines::WaitForSeconds(float delay, Callback callback) {
    return Start(WaitInstructionRoutine(WaitInstruction::Seconds(delay), std::move(callback)));
}

engine::RoutineHandle TimedRoutines::WaitForSecondsRealtime(float delay, Callback callback) {
    return Start(WaitInstructionRoutine(WaitInstruction::RealSeconds(delay), std::move(callback)));
}

engine::RoutineHandle TimedRoutines::RepeatEverySeconds(float repeatDelay,
                                                        Callback repeatCallback) {
    return Start(RepeatRoutine(WaitInstruction::Seconds(repeatDelay), std::move(repeatCallback)));
}

engine::RoutineHandle TimedRoutines::RepeatEverySecondsRealtime(float repeatDelay,
                                                                Callback repeatCallback) {
    return Start(
        RepeatRoutine(WaitInstruction::RealSeconds(repeatDelay), std::move(repeatCallback)));
}

void TimedRoutines::Stop(const engine::RoutineHandle& routine) {
    if (_isDestroyed) return;
    // Stopping never makes a host.
    if (TimedRoutines* host = _instance.Get()) host->StopRoutine(routine);
}

engine::Routine TimedRoutines::WaitInstructionRoutine(WaitInstruction wait, Callback callback) {
    co_await wait;
    if (callback) callback();
}

engine::Routine TimedRoutines::WaitRoutine(engine::Routine routine, Callback callback) {
    co_await routine;
    if (callback) callback();
}

engine::Routine TimedRoutines::RepeatRoutine(WaitInstruction wait, Callback repeatCallback) {
    for (;;) {
        // Each round begins a full new wait after the callback returns, so time lost to a late
        // frame is not made up.
        co_await wait;
        if (repeatCallback) repeatCallback();
    }
}

engine::Routine TimedRoutines::RepeatRoutine(RoutineFactory nested, Callback repeatCallback) {
    for (;;) {
        engine::Routine round = nested ? nested() : engine::Routine();
        // An empty factory ends the repeat just as an empty routine does, without a call to
        // repeatCallback.
        if (!round.Valid()) co_return;
        const uint64_t frame = engine::Time::FrameCount();
        co_await round;
        if (repeatCallback) repeatCallback();
        // The callback has already run, so only the next round is held back. A round begun in
        // frame 120 and ended in 121 is followed by the next one at once.
        if (engine::Time::FrameCount() == frame) co_await engine::NextFrame{};
    }
}

engine::RoutineHandle TimedRoutines::Start(engine::Routine routine) {
    // Tested before Instance() is called, so a destroyed host is not replaced; the routine passed
    // in is dropped unstarted.
    if (_isDestroyed) return {};
    return Instance()->StartRoutine(std::move(routine));
}

void TimedRoutines::Init() {
    PersistentComponentSingleton::Init();
    // The flag is static and outlives the host, so its reset is registered as the host comes up,
    // before OnDestroy can set it.
    WorldBoundState::ResetAtWorldEnd(&ResetDestroyed);
}

void TimedRoutines::OnDestroy() {
    StopAllRoutines();
    // An older host going after a newer one took over does not shut the service down.
    if (_instance.Get() == this) _isDestroyed = true;
}

void TimedRoutines::ResetDestroyed() {
    _isDestroyed = false;
}

}  // namespace vell
