#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_action.h"
#include "engine/input/touch_source.h"

namespace engine {

enum class DesktopKey {
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Space,
    Q,
    E,
    F,
    Escape,
    Enter,
    Tab,
    Shift
};
// By what they do in a run; in a window Dash (A) submits and Interact (B) goes back.
enum class PadButton { Dash, SwapWeapon, UseSkill, Interact, Menu, Up, Down, Left, Right };
enum class PadStick { Left, Right };

// Mouse, keyboard, touch screen and gamepad mapped onto fingers, so that a desktop plays like the
// phone: real touches pass through; the left mouse button is a finger; WASD and the left stick
// hold a virtual move finger on the left half; the arrow keys and the right stick drag a virtual
// look finger on the right half; Space and the dash button tap twice quickly on the right half.
// Virtual fingers take ids below 5 (the move finger prefers 1, the look finger 2, the dash taps 3,
// the mouse 0), so the double taps count and only the mouse and the move finger may swipe.
// Positions are pixels from the bottom-left corner, y up. The interface sees the mouse and real
// fingers only (Touch::pointer), and the mouse where it rests for hover highlights; the keys,
// d-pad and a push of the left stick also report the interface's navigation actions.
class DesktopInput final : public TouchSource {
public:
    // How far the move finger sits from where it was pressed, as a fraction of the screen height.
    static constexpr float kMoveReach = 0.15f;
    // Speed of the look finger at full arrow or stick deflection, in screen widths per second.
    static constexpr float kLookSpeed = 0.4f;
    static constexpr float kStickDeadZone = 0.2f;
    // A stick pushed this far from the centre moves the interface's focus once.
    static constexpr float kStickNavigate = 0.6f;

    // Where the virtual fingers are pressed, as fractions of the screen.
    static constexpr Vec2 kMoveOrigin{0.25f, 0.3f};
    static constexpr Vec2 kLookOrigin{0.75f, 0.5f};
    static constexpr Vec2 kDashPoint{0.75f, 0.35f};

    // A key held since the last frame counts for the frame even if it was let go before it.
    void SetKey(DesktopKey key, bool down);
    void SetMouseButton(bool down, Vec2 position);
    void SetMousePosition(Vec2 position);
    // A finger of a real touch screen, by the device's own ids.
    void FingerDown(int64_t device, int64_t finger, Vec2 position);
    void FingerMoved(int64_t device, int64_t finger, Vec2 position);
    void FingerUp(int64_t device, int64_t finger);
    // Deflection from -1 to 1 on each axis, y up.
    void SetStick(PadStick stick, Vec2 value);
    void SetPadButton(PadButton button, bool down);
    // Lifts every finger and lets go of every key and button (the window lost focus).
    void ReleaseAll();
    // The mouse left the window (no hover).
    void MouseLeft() { _hover.reset(); }

    std::optional<Vec2> HoverPosition() const override { return _hover; }

    void BeginFrame(TouchSink& touches, std::vector<InputAction>& actions,
                    float unscaledDeltaTime) override;

private:
    struct RealFinger {
        int64_t device, finger;
        int id;
    };
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        int id;
        Vec2 position;
    };
    bool Held(DesktopKey key) const;
    Vec2 KeyVector(DesktopKey up, DesktopKey down, DesktopKey left, DesktopKey right) const;
    static Vec2 StickVector(Vec2 stick);
    // The preferred id if free, else the lowest free one; free means no finger of ours holds it.
    int AllocateId(int preferred, int limit = 1 << 20) const;
    bool InUse(int id) const;
    void Dash();

    void NavigateByStick(Vec2 previous, Vec2 value);

    static constexpr int kKeys = static_cast<int>(DesktopKey::Shift) + 1;
    std::array<bool, kKeys> _down{};
    std::array<bool, kKeys> _pressed{};  // since the last frame
    Vec2 _sticks[2]{Vec2(0), Vec2(0)};

    std::optional<int> _mouseId;
    std::optional<Vec2> _hover;
    std::vector<RealFinger> _real;
    std::optional<int> _moveId, _lookId;
    Vec2 _moveTarget{0}, _lookPosition{0};
    // A dash taps twice; its id stays taken until the taps are handed over.
    std::optional<int> _dashId;
    int _dashesQueued = 0;
    int _dashFramesLeft = 0;

    std::vector<Event> _events;  // mouse and touch screen, in arrival order
    std::vector<InputAction> _actions;
};

}  // namespace engine
