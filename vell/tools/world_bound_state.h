#pragma once

namespace vell {

// The tools' static state (singleton slots, listener lists) belongs to the engine world it was
// made in. A reset registered here runs when the current world ends, so a later world (every
// test makes its own) starts from empty slots instead of objects of a world that is gone.
class WorldBoundState {
public:
    // Registering the same reset again in one world is harmless. Without a world, nothing to do.
    static void ResetAtWorldEnd(void (*reset)());
};

}  // namespace vell
