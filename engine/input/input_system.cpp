#include "engine/input/input_system.h"

#include "engine/time/time.h"

namespace engine {

void InputSystem::OnBeginFrame() {
    _actions.clear();
    float dt = Time::UnscaledDeltaTime();
    for (auto& source : _sources) source->BeginFrame(_tracker, _actions, dt);
    _tracker.BeginFrame();
}

}  // namespace engine
