#pragma once

namespace engine {

// Named presses of desktop keys and gamepad buttons that have no touch gesture of their own. The
// engine only reports them; the game decides what each does.
enum class InputAction {
    SwapWeapon,  // Q, the gamepad's X
    UseSkill,    // E, the gamepad's Y
    Interact,    // F, the gamepad's B
    Menu,        // Escape, the gamepad's Start
};

}  // namespace engine
