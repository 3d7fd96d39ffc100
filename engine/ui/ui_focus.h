#pragma once

#include <vector>

namespace engine {

class Selectable;

enum class FocusDirection { Up, Down, Left, Right };

// The widget that keys and a gamepad work, one per world. Only widgets a finger could reach take
// the focus: active, interactable, and on top at their centre (not under a dialogue's blocker), so
// the focus stays within the window in front. It is drawn as the Selected state.
class UIFocus {
public:
    // Null when nothing is focused or the focused widget can no longer be reached.
    static Selectable* Current();
    // Null clears the focus.
    static void Set(Selectable* selectable);
    // Moves to the nearest reachable widget in the direction; with nothing focused, focuses the
    // first in reading order. Returns whether the focus changed or a widget used the direction
    // itself (a slider steps its value left and right).
    static bool Move(FocusDirection direction);
    // The next (or previous) reachable widget in reading order, wrapping round.
    static bool Next(bool backwards = false);
    // Presses the focused widget; false when nothing is focused.
    static bool Submit();
    // The reachable widgets in reading order: top to bottom, then left to right.
    static std::vector<Selectable*> Reachable();
    static bool IsReachable(const Selectable& selectable);
};

}  // namespace engine
