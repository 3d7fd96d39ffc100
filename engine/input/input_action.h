#pragma once

namespace engine {

// Named presses of desktop keys and gamepad buttons that have no touch gesture of their own. The
// engine only reports them; the game decides what each does. One key may report several (Space
// dashes by a double tap and submits; the pad's B interacts and goes back): which one counts
// depends on whether a window is open.
enum class InputAction {
    SwapWeapon,     // Q, the gamepad's X
    UseSkill,       // E, the gamepad's Y
    Interact,       // F, the gamepad's B
    Menu,           // Escape, the gamepad's Start
    Submit,         // Enter, Space, the gamepad's A
    Cancel,         // the gamepad's B
    FocusNext,      // Tab
    FocusPrevious,  // Shift+Tab
    NavigateUp,     // the arrow keys, the d-pad and the left stick
    NavigateDown,
    NavigateLeft,
    NavigateRight,
};

}  // namespace engine
