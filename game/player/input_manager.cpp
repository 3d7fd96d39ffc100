/*
 * Turns raw touches into a turn delta, a move offset and gesture events once per fixed step.
 * FixedUpdate first frees roles whose finger is gone, then passes the touches meant for the game
 * through Handle, which claims roles on Began, refreshes the values while Enabled and clears them
 * when the touch ends. Key actions are raised after the touches, and the gesture timers count down
 * last, so a timer set in this step already loses one step of its time.
 */
#include "game/player/input_manager.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/interface_input.h"
#include "game/core/events/player_events.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"

namespace game {
namespace {
// Finger ids index the fixed-size tap arrays, so ids outside 0 to 4 take no part in tap detection.
bool TapFinger(int finger) {
    return finger >= 0 && finger < InputManager::TAP_FINGERS;
}
bool SwipeFinger(int finger) {
    return finger >= 0 && finger < InputManager::SWIPE_FINGERS;
}
bool Ending(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
}  // namespace

void InputManager::Install() {
    GameEvents::Subscribe<TouchGesturesEvent>(this, &InputManager::OnTouchGestures);
}

void InputManager::OnTouchGestures(const TouchGesturesEvent& e) {
    Enabled = e.Enabled;
}

void InputManager::FixedUpdate() {
    const float width = static_cast<float>(engine::Input::ScreenWidth());
    const float step = engine::Time::FixedDeltaTime();
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    // Must come before the touches are handled: a role whose finger vanished without an Ended
    // phase is freed here, and a new touch can claim it in this same step.
    ReleaseLostRoles(touches);
    for (const engine::Touch& touch : touches)
        if (engine::InterfaceInput::ForGame(touch)) Handle(touch, width, step);
    HandleActions();

    for (float& timer : _tapTimers)
        if (timer > 0) timer -= step;
    if (_swipeTimer > 0) _swipeTimer -= step;
}

void InputManager::HandleActions() {
    using engine::InputAction;
    if (!Enabled) return;
    constexpr std::pair<InputAction, CustomAction> kButtons[] = {
        {InputAction::SwapWeapon, CustomAction::PlayerSwapWeapon},
        {InputAction::UseSkill, CustomAction::PlayerUseSkill},
        {InputAction::Interact, CustomAction::PlayerEquipItem},
    };
    for (const auto& [action, custom] : kButtons)
        if (engine::Input::ActionPressed(action))
            GameEvents::Raise(UniversalButtonPressedEvent(nullptr, custom));
}

void InputManager::Handle(const engine::Touch& touch, float width, float deltaTime) {
    const float halfWidth = width * 0.5f;
    if (touch.phase == engine::TouchPhase::Began) Began(touch, halfWidth);
    // Read after Began, so a finger that claims a role in this step already counts as its holder.
    const bool turnFinger = _turnTouch && touch.fingerId == _turnFinger;
    const bool moveFinger = _moveTouch && touch.fingerId == _moveFinger;

    if (Enabled) {
        // Dividing by the screen width makes equal shares of the screen turn equally: at
        // sensitivity 35, a 108 pixel drag on a 1080 pixel wide screen gives 3.5.
        if (turnFinger) _turn = touch.deltaPosition * _sensitivity / width;
        if (moveFinger) _move = touch.position - _moveOrigin;
        if (SwipeFinger(touch.fingerId))
            Eased(touch.fingerId, touch.position, halfWidth, deltaTime);
    }

    // Stands outside the Enabled check, so a finger lifted while gestures are off still gives its
    // role back.
    if (Ending(touch.phase)) {
        if (turnFinger) {
            _turnTouch = false;
            _turn = engine::Vec2(0);
        }
        if (moveFinger) {
            _moveTouch = false;
            _move = engine::Vec2(0);
        }
    }
}

void InputManager::Began(const engine::Touch& touch, float halfWidth) {
    const engine::Vec2 p = touch.position;
    if (!_turnTouch && p.x > halfWidth) {
        _turnTouch = true;
        _turnFinger = touch.fingerId;
    }
    if (!_moveTouch && p.x <= halfWidth) {
        _moveTouch = true;
        _moveFinger = touch.fingerId;
        _moveOrigin = p;
    }
    if (Enabled && TapFinger(touch.fingerId)) Tapped(touch.fingerId, p, halfWidth);
    // Starts the eased point under the finger; otherwise the gap to the previous touch's last
    // point could fire a swipe at once.
    if (SwipeFinger(touch.fingerId)) _easedPositions[static_cast<size_t>(touch.fingerId)] = p;
}

void InputManager::Tapped(int finger, engine::Vec2 position, float halfWidth) {
    const auto i = static_cast<size_t>(finger);
    const engine::Vec3 at(position, 0);
    if (_tapTimers[i] > 0 && glm::distance(_tapPositions[i], at) < DOUBLE_TAP_RADIUS) {
        // Clearing the timer makes a quick third tap start a new pair instead of completing a
        // second double tap.
        _tapTimers[i] = 0;
        _tapPositions[i] = engine::Vec3(0);
        GameEvents::Raise(DoubleTapEvent(at, position.x <= halfWidth));
    } else {
        _tapTimers[i] = _doubleTapTime;
        _tapPositions[i] = at;
    }
}

void InputManager::Eased(int finger, engine::Vec2 position, float halfWidth, float deltaTime) {
    engine::Vec2& eased = _easedPositions[static_cast<size_t>(finger)];
    // The eased point closes a fraction of the gap each step: at speed 12 and a step of 0.02 s it
    // is 0.24, so a gap of 100 pixels shrinks to 76. Only a fast finger gets _swipeDistance ahead
    // of it. The clamp keeps a long step from overshooting.
    eased += (position - eased) * std::clamp(_swipeEasingSpeed * deltaTime, 0.0f, 1.0f);
    if (_swipeTimer <= 0 && glm::distance(eased, position) > _swipeDistance) {
        _swipeTimer = _swipeCooldown;
        GameEvents::Raise(SwipeEvent(engine::Vec3(position - eased, 0), position.x <= halfWidth));
    }
}

void InputManager::OnApplicationFocus(bool focused) {
    if (!focused) ReleaseRoles();
}

void InputManager::ReleaseLostRoles(const std::vector<engine::Touch>& touches) {
    auto present = [&](int finger) {
        return std::any_of(touches.begin(), touches.end(),
                           [finger](const engine::Touch& t) { return t.fingerId == finger; });
    };
    if (_turnTouch && !present(_turnFinger)) {
        _turnTouch = false;
        _turn = engine::Vec2(0);
    }
    if (_moveTouch && !present(_moveFinger)) {
        _moveTouch = false;
        _move = engine::Vec2(0);
    }
}

void InputManager::ReleaseRoles() {
    _turnTouch = false;
    _moveTouch = false;
    _turn = engine::Vec2(0);
    _move = engine::Vec2(0);
    // Forgets half-finished double taps; the stored positions may stay, as Tapped reads them only
    // while a timer runs.
    _tapTimers.fill(0);
}

}  // namespace game
