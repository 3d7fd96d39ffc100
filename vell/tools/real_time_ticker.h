#pragma once

#include "vell/tools/delegate.h"
#include "vell/tools/real_time_ticking.h"
#include "vell/tools/unique_callback_list.h"

namespace vell {

// Hands every listener, once per rendered frame, the real time since the previous frame (the
// first time: since the first listener was added). Listens to the frame event only while it has
// listeners; a listener may add or remove listeners, itself included, while being ticked.
class RealTimeTicker {
public:
    using TickDelegate = Delegate<float>;

    // Adding one that is listening already does nothing.
    static void AddListener(const TickDelegate& listener);
    static void RemoveListener(const TickDelegate& listener);
    static void AddListener(IRealTimeTicking& ticking);
    static void RemoveListener(IRealTimeTicking& ticking);

private:
    static void OnUpdate();
    static void Reset();

    static inline UniqueCallbackList<float> _tickListeners;
    static inline double _realtimeSinceStartup = 0;
};

}  // namespace vell
