#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_action.h"

namespace engine {

class TouchSink;

// Something that presses fingers: the window's mouse, keyboard, touch screen and gamepad, or code
// (tests, a built-in player). Sources share one finger id space.
class TouchSource {
public:
    virtual ~TouchSource() = default;
    // Called at the start of every frame, before the touches of the frame are settled: hands over
    // the finger events and the actions pressed since the last call.
    virtual void BeginFrame(TouchSink& touches, std::vector<InputAction>& actions,
                            float unscaledDeltaTime) = 0;
    // Called at the start of every fixed step as well. A source that presses from inside fixed
    // steps hands over its finger events and actions here, so that the next fixed step sees them
    // whatever the frame rate; one fed by the window has nothing new between frames.
    virtual void BeginFixedStep(TouchSink& /*touches*/, std::vector<InputAction>& /*actions*/) {}
    // Where a pointer rests without pressing, for hover highlights; none by default.
    virtual std::optional<Vec2> HoverPosition() const { return std::nullopt; }
};

}  // namespace engine
