#include "vell/tools/engine_events_relay.h"

#include "vell/tools/engine_events_observer.h"

namespace vell {

void EngineEventsRelay::Update() {
    if (_observer) _observer->UpdateEvent.Raise();
}

void EngineEventsRelay::FixedUpdate() {
    if (_observer) _observer->FixedStepEvent.Raise();
}

void EngineEventsRelay::OnApplicationQuit() {
    if (_observer) _observer->QuitEvent.Raise();
}

void EngineEventsRelay::OnApplicationFocus(bool hasFocus) {
    if (_observer) _observer->FocusEvent.Raise(hasFocus);
}

void EngineEventsRelay::OnApplicationPause(bool pauseStatus) {
    if (_observer) _observer->PauseEvent.Raise(pauseStatus);
}

}  // namespace vell
