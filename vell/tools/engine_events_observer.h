#pragma once

#include "engine/core/object.h"
#include "vell/tools/delegate.h"
#include "vell/tools/multicast.h"
#include "vell/tools/singleton.h"

namespace vell {

class EngineEventsRelay;

// Lets code that is not a component hear the engine's notifications. Made by the first
// Instance(); it puts a relay component on a hidden object "EngineEventsObserver" that survives
// scene changes and raises these events on the main thread. Subscribing is safe from any thread.
class EngineEventsObserver : public Singleton<EngineEventsObserver> {
public:
    using FocusChangedDelegate = Delegate<bool>;
    using PauseChangedDelegate = Delegate<bool>;

    static constexpr const char* OBJECT_NAME = "EngineEventsObserver";

    EngineEventsObserver();
    ~EngineEventsObserver();

    // Once per rendered frame.
    Multicast<> UpdateEvent;
    // Once per fixed physics step.
    Multicast<> FixedStepEvent;
    Multicast<> QuitEvent;
    // hasFocus
    Multicast<bool> FocusEvent;
    // pauseStatus
    Multicast<bool> PauseEvent;

private:
    engine::Ref<EngineEventsRelay> _relay;
};

}  // namespace vell
