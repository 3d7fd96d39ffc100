#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/touch.h"
#include "game/core/game.h"
#include "game/core/manager.h"

namespace game {

struct TouchGesturesEvent;

// Turns the touches of every fixed step into the player's two thumbs: a move stick (the first
// touch that begins on the left half of the screen) and a look input (the first on the right
// half), and raises double taps and swipes. The thumbs drive the simulation, so they are read on
// its steps: a finger's movement turns the camera alike at any frame rate. A finger pressed on
// the interface is the interface's until it lifts: a button press never walks or turns.
//
// The desktop's action keys press the player's buttons (swap weapon, use skill, take the item in
// reach) while the gestures are on, on the fixed step after the key went down, as touches are.
//
// A role is held from the touch's begin until it ends, is cancelled by the system, the
// application loses focus, or its finger is gone from the touches (lifted while the game was
// paused): a finger taken away must not walk the character forever.
class InputManager : public Manager {
public:
    static constexpr int SWIPE_FINGERS = 2;
    static constexpr int TAP_FINGERS = 5;
    static constexpr float DOUBLE_TAP_RADIUS = 40.0f;

    // Gestures, look and move values are updated only while true; the roles are claimed and
    // released either way. The windows and the game root switch it.
    bool Enabled = false;

    // Follows the window manager's word on the gestures.
    void Install() override;

    // Look input of this fixed step: the look finger's movement times the sensitivity, in screen
    // widths.
    engine::Vec2 Turn() const { return _turn; }
    // The move finger's offset from where it went down, in pixels.
    engine::Vec2 Move() const { return _move; }
    bool MoveTouch() const { return _moveTouch; }
    bool TurnTouch() const { return _turnTouch; }

    void FixedUpdate() override;
    void OnApplicationFocus(bool focused) override;

    template <class V>
    void Visit(V& v) {
        v("_sensitivity", _sensitivity);
        v("_doubleTapTime", _doubleTapTime);
        v("_swipeCooldown", _swipeCooldown);
        v("_swipeDistance", _swipeDistance);
        v("_swipeEasingSpeed", _swipeEasingSpeed);
    }

private:
    void Handle(const engine::Touch& touch, float width, float deltaTime);
    void Began(const engine::Touch& touch, float halfWidth);
    void Tapped(int finger, engine::Vec2 position, float halfWidth);
    void Eased(int finger, engine::Vec2 position, float halfWidth, float deltaTime);
    void ReleaseRoles();
    void ReleaseLostRoles(const std::vector<engine::Touch>& touches);
    void HandleActions();
    void OnTouchGestures(const TouchGesturesEvent& e);

    float _sensitivity = 35.0f;
    float _doubleTapTime = 0.2f;
    float _swipeCooldown = 0.2f;
    float _swipeDistance = 200.0f;
    float _swipeEasingSpeed = 12.0f;

    engine::Vec2 _turn{0};
    engine::Vec2 _move{0};
    bool _moveTouch = false;
    bool _turnTouch = false;
    int _moveFinger = 0;
    int _turnFinger = 0;
    engine::Vec2 _moveOrigin{0};
    std::array<engine::Vec2, SWIPE_FINGERS> _easedPositions{engine::Vec2(0), engine::Vec2(0)};
    float _swipeTimer = 0;
    std::array<float, TAP_FINGERS> _tapTimers{};
    std::array<engine::Vec3, TAP_FINGERS> _tapPositions{
        engine::Vec3(0), engine::Vec3(0), engine::Vec3(0), engine::Vec3(0), engine::Vec3(0)};
};

inline InputManager* Game::Input() {
    return Get<InputManager>();
}

}  // namespace game
