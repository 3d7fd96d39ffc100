#include "engine/input/input_system.h"

#include "engine/time/time.h"

namespace engine {

const std::vector<Touch>& InputSystem::Touches() const {
    return Time::InFixedStep() ? _fixed.Touches() : _frame.Touches();
}

void InputSystem::OnBeginFrame() {
    _actions.clear();
    float dt = Time::UnscaledDeltaTime();
    for (auto& source : _sources) source->BeginFrame(_both, _actions, dt);
    _frame.Settle();
    if (Time::TimeScale() <= 0) _fixed.Settle();
}

void InputSystem::OnBeginFixedStep() {
    for (auto& source : _sources) source->BeginFixedStep(_both);
    _fixed.Settle();
}

void InputSystem::BothLists::Press(int fingerId, Vec2 position) {
    _a.Press(fingerId, position);
    _b.Press(fingerId, position);
}

void InputSystem::BothLists::Move(int fingerId, Vec2 position) {
    _a.Move(fingerId, position);
    _b.Move(fingerId, position);
}

void InputSystem::BothLists::Release(int fingerId) {
    _a.Release(fingerId);
    _b.Release(fingerId);
}

void InputSystem::BothLists::Cancel(int fingerId) {
    _a.Cancel(fingerId);
    _b.Cancel(fingerId);
}

}  // namespace engine
