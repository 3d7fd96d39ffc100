#include "vell/tools/seconds_pulse.h"

#include "vell/tools/timed_routines.h"
#include "vell/tools/world_bound_state.h"

namespace vell {

void SecondsPulse::RegisterRepeatCallback(const PulseCallback& pulseCallback) {
    if (!_callbacks.Add(pulseCallback)) return;
    WorldBoundState::ResetAtWorldEnd(&Reset);
    // A start refused because the host is gone leaves the handle empty: the next one tries again.
    if (_callbacks.Count() > 0 && !_pulseCoroutine.IsRunning())
        _pulseCoroutine = TimedRoutines::RepeatEverySeconds(1.0f, &Pulse);
}

void SecondsPulse::UnregisterRepeatCallback(const PulseCallback& secondRepeatCallback) {
    if (!_callbacks.Remove(secondRepeatCallback)) return;
    if (_callbacks.Count() == 0 && _pulseCoroutine.IsRunning()) {
        TimedRoutines::Stop(_pulseCoroutine);
        _pulseCoroutine.Reset();
    }
}

void SecondsPulse::Pulse() {
    _callbacks.Invoke();
}

void SecondsPulse::Reset() {
    _callbacks.Clear();
    _pulseCoroutine.Reset();
}

}  // namespace vell
