#include "vell/analytics/attribution/tracker.h"

#include <utility>

namespace vell {

void Tracker::Update() {
    // A callback may post again: that one runs next frame.
    std::vector<std::function<void()>> due = std::move(_posted);
    _posted.clear();
    for (auto& callback : due) callback();
}

}  // namespace vell
