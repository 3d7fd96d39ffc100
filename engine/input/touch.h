#pragma once

#include "engine/core/math.h"

namespace engine {

// A touch reports Began in its first frame, then Moved or Stationary every frame it stays down,
// and Ended (lifted) or Canceled (taken away by the system) in its last frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during the current frame. Positions are pixels from the screen's
// bottom-left corner (y up), like Camera's screen points.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    // Movement since the previous frame (fixed step); zero in the Began one.
    Vec2 deltaPosition{0};
    // A finger that points at things (a real one, the mouse, a scripted one), which the interface
    // sees first; the fingers that keys and sticks hold for the thumbs never press a button.
    bool pointer = true;

    bool operator==(const Touch&) const = default;
};

}  // namespace engine
