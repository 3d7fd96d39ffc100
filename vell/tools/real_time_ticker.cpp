/*
 * Turns the engine's frame event into real-time deltas for a shared static list. The first
 * listener hooks OnUpdate to the event, and removing the last one unhooks it.
 */
#include "vell/tools/real_time_ticker.h"

#include "engine/time/time.h"
#include "vell/tools/engine_events_observer.h"
#include "vell/tools/world_bound_state.h"

namespace vell {

void RealTimeTicker::AddListener(const TickDelegate& listener) {
    if (_tickListeners.Contains(listener)) return;
    if (_tickListeners.Count() == 0) {
        EngineEventsObserver::Instance()->UpdateEvent.Add(&OnUpdate);
        // Taken afresh when the list was empty: with a stale time of 40 and a clock at 100, the
        // first tick would report 60 seconds.
        _realtimeSinceStartup = engine::Time::RealtimeSinceStartup();
        WorldBoundState::ResetAtWorldEnd(&Reset);
    }
    _tickListeners.Add(listener);
}

void RealTimeTicker::RemoveListener(const TickDelegate& listener) {
    if (!_tickListeners.Remove(listener)) return;
    if (_tickListeners.Count() == 0)
        EngineEventsObserver::Instance()->UpdateEvent.Remove(&OnUpdate);
}

// Add and remove must bind the same method to the same object, since listeners are found by
// comparing delegates.
void RealTimeTicker::AddListener(IRealTimeTicking& ticking) {
    AddListener(Bind<&IRealTimeTicking::Tick>(&ticking));
}

void RealTimeTicker::RemoveListener(IRealTimeTicking& ticking) {
    RemoveListener(Bind<&IRealTimeTicking::Tick>(&ticking));
}

void RealTimeTicker::OnUpdate() {
    const double now = engine::Time::RealtimeSinceStartup();
    const auto delta = static_cast<float>(now - _realtimeSinceStartup);
    _realtimeSinceStartup = now;
    _tickListeners.Invoke(delta);
}

void RealTimeTicker::Reset() {
    _tickListeners.Clear();
    _realtimeSinceStartup = 0;
}

}  // namespace vell
