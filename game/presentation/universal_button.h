#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_callbacks.h"
#include "game/core/events/event_enums.h"

namespace game {

// What a universal button does, as records such as dialogue buttons carry it. The action answers
// whether the press counted (a payment that failed did not); Pressed() wraps an action that
// always counts.
struct ButtonAction {
    std::function<bool()> Action;
    bool Active = true;               // the button is shown
    std::function<bool()> Condition;  // when set and false, the button cannot be pressed
    CustomAction Custom = CustomAction::None;

    static std::function<bool()> Pressed(std::function<void()> action) {
        return [action = std::move(action)] {
            if (action) action();
            return true;
        };
    }
};

// The game's button: on a press it runs its action, then its scene event (the listeners other
// components of the scene added), then raises UniversalButtonPressedEvent with its custom action.
// It is shown while Active, and can be pressed while its condition holds.
class UniversalButton : public engine::Component {
public:
    bool Active() const { return _active; }
    void SetActive(bool active);
    CustomAction Custom() const { return _custom; }
    void SetCustom(CustomAction custom) { _custom = custom; }
    void SetAction(std::function<bool()> action) { _action = std::move(action); }
    void SetCondition(std::function<bool()> condition);
    // Action, visibility, condition and custom action at once.
    void Assign(const ButtonAction& action);
    engine::UICallbacks<>& SceneEvent() { return _sceneEvent; }
    engine::Button* Button() const { return _button.Get(); }

    // What a click does. Returns whether the press counted; a hidden button or one whose
    // condition fails does nothing and does not count.
    bool Press();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("Active", _active);
        v("Custom", _custom);
    }

private:
    void Show();

    bool _active = true;
    CustomAction _custom = CustomAction::None;
    std::function<bool()> _action;
    std::function<bool()> _condition;
    engine::UICallbacks<> _sceneEvent;
    engine::Ref<engine::Button> _button;
    engine::UICallbacks<>::Id _clickListener = 0;
};

}  // namespace game
