#include "engine/input/input_system.h"

#include "engine/time/time.h"

namespace engine {

const std::vector<Touch>& InputSystem::Touches() const {
    return Time::InFixedStep() ? _fixed.Touches() : _frame.Touches();
}

const std::vector<InputAction>& InputSystem::Actions() const {
    return Time::InFixedStep() ? _fixedActions : _actions;
}

std::optional<Vec2> InputSystem::HoverPosition() const {
    for (auto& source : _sources)
        if (auto position = source->HoverPosition()) return position;
    return std::nullopt;
}

void InputSystem::OnBeginFrame() {
    _actions.clear();
    float dt = Time::UnscaledDeltaTime();
    for (auto& source : _sources) source->BeginFrame(_both, _actions, dt);
    _frame.Settle();
    _settledPaused = Time::TimeScale() <= 0;
    if (_settledPaused) {
        _fixed.Settle();
        _fixedActions = _actions;
        _pendingFixedActions.clear();
    } else {
        _pendingFixedActions.insert(_pendingFixedActions.end(), _actions.begin(), _actions.end());
    }
}

void InputSystem::OnBeginFixedStep() {
    for (auto& source : _sources) source->BeginFixedStep(_both, _pendingFixedActions);
    _fixed.Settle();
    _fixedActions.swap(_pendingFixedActions);
    _pendingFixedActions.clear();
}

void InputSystem::BothLists::Press(int fingerId, Vec2 position, bool pointer) {
    _a.Press(fingerId, position, pointer);
    _b.Press(fingerId, position, pointer);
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
