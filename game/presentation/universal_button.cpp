/*
 * Puts a replaceable action and an optional condition on top of a plain button. Clicks reach
 * Press, which checks, runs the action and then tells the listeners, while LateUpdate keeps the
 * button's look in step with the condition.
 */
#include "game/presentation/universal_button.h"

#include "engine/core/scene_object.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"

namespace game {

void UniversalButton::Awake() {
    _button = GetComponent<engine::Button>();
    if (!_button) _button = Owner().AddComponent<engine::Button>();
    _clickListener = _button->OnClick().Add([this] { Press(); });
}

void UniversalButton::OnDestroy() {
    if (engine::Button* button = _button.Get()) button->OnClick().Remove(_clickListener);
}

void UniversalButton::SetActive(bool active) {
    _active = active;
    Show();
}

void UniversalButton::SetCondition(std::function<bool()> condition) {
    _condition = std::move(condition);
    // Called directly so that the new condition shows at once.
    LateUpdate();
}

void UniversalButton::Assign(const ButtonAction& action) {
    _action = action.Action;
    _condition = action.Condition;
    _custom = action.Custom;
    SetActive(action.Active);
    LateUpdate();
}

void UniversalButton::Show() {
    Owner().SetActive(_active);
}

bool UniversalButton::Press() {
    // Asked again at the press, since the condition may have changed after the last LateUpdate.
    if (!_active || (_condition && !_condition())) return false;
    // A listener may destroy the button: keep what is needed on the stack.
    engine::Ref<UniversalButton> self(this);
    CustomAction custom = _custom;
    // Without an action the press counts as done. The result goes only to the caller: a false one
    // still raises both events.
    bool counted = _action ? _action() : true;
    if (self) _sceneEvent.Invoke();
    GameEvents::Raise(UniversalButtonPressedEvent(self.Get(), custom));
    return counted;
}

void UniversalButton::LateUpdate() {
    if (engine::Button* button = _button.Get())
        button->SetInteractable(!_condition || _condition());
}

}  // namespace game
