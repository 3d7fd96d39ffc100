#pragma once

namespace game {

// The arguments a window is opened with; each window class has its own record, and windows that
// need none take this empty one.
struct WindowArgs {
    virtual ~WindowArgs() = default;
};

}  // namespace game
