#pragma once

#include <vector>

#include "engine/input/input_action.h"
#include "engine/input/touch.h"

namespace engine {

// What game code reads of the current world's input: the touches of this frame (pixels, y up, in
// the order the fingers went down; inside a fixed step those of the fixed step), the screen they
// are on, and the desktop actions pressed since the last frame. Without an input system there
// are no touches and no actions.
class Input {
public:
    static int TouchCount();
    // Throws std::out_of_range for an index past the end.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool ActionPressed(InputAction action);
    static int ScreenWidth();
    static int ScreenHeight();
};

}  // namespace engine
