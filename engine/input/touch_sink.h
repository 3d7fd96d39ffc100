#pragma once

#include "engine/core/math.h"

namespace engine {

// Where touch sources put finger events as they arrive.
class TouchSink {
public:
    virtual ~TouchSink() = default;
    // pointer: whether the interface may take the finger (see Touch::pointer).
    virtual void Press(int fingerId, Vec2 position, bool pointer) = 0;
    virtual void Move(int fingerId, Vec2 position) = 0;
    virtual void Release(int fingerId) = 0;
    virtual void Cancel(int fingerId) = 0;
};

}  // namespace engine
