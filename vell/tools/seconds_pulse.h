#pragma once

#include "engine/routines/routine.h"
#include "vell/tools/delegate.h"
#include "vell/tools/unique_callback_list.h"

namespace vell {

// Calls every registered callback once per second of scaled game time (it stands still while the
// time scale is 0). The pulse runs exactly while a callback is registered; a new pulse first
// calls one second after it starts.
class SecondsPulse {
public:
    using PulseCallback = Delegate<>;

    // Registering one that is registered already does nothing.
    static void RegisterRepeatCallback(const PulseCallback& pulseCallback);
    static void UnregisterRepeatCallback(const PulseCallback& secondRepeatCallback);

private:
    static void Pulse();
    static void Reset();

    static inline UniqueCallbackList<> _callbacks;
    static inline engine::RoutineHandle _pulseCoroutine;
};

}  // namespace vell
