/*
 * Gathers device calls between frames and hands them over as finger presses, moves and releases
 * plus a list of actions. The setters only change state or queue entries; touches are reported
 * from BeginFrame alone. It replays the queued mouse and touch screen events first, then derives
 * the move, look and dash fingers from keys, sticks and counted dashes, and passes on the actions
 * last. Real and virtual fingers share one range of ids, so a new finger takes its id from
 * AllocateId and holds it until its owner's field is reset.
 */
#include "engine/input/desktop_input.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/touch_sink.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
// Preferences only: AllocateId may give another id when one is taken, so later events must use the
// stored id.
constexpr int kMouseFinger = 0;
constexpr int kMoveFinger = 1;
constexpr int kLookFinger = 2;
constexpr int kDashFinger = 3;
// Double taps count only for fingers below this id.
constexpr int kTapFingers = 5;

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// Shift matters only for Tab. Keys without an action, such as WASD, give nullopt.
std::optional<InputAction> ActionOf(DesktopKey key, bool shift) {
    switch (key) {
        case DesktopKey::Q:
            return InputAction::SwapWeapon;
        case DesktopKey::E:
            return InputAction::UseSkill;
        case DesktopKey::F:
            return InputAction::Interact;
        case DesktopKey::Escape:
            return InputAction::Menu;
        case DesktopKey::Enter:
        case DesktopKey::Space:
            return InputAction::Submit;
        case DesktopKey::Tab:
            return shift ? InputAction::FocusPrevious : InputAction::FocusNext;
        case DesktopKey::Up:
            return InputAction::NavigateUp;
        case DesktopKey::Down:
            return InputAction::NavigateDown;
        case DesktopKey::Left:
            return InputAction::NavigateLeft;
        case DesktopKey::Right:
            return InputAction::NavigateRight;
        default:
            return std::nullopt;
    }
}

// The direction a vector points in most, if it reaches the length.
std::optional<InputAction> DirectionOf(Vec2 v, float length) {
    // A length exactly at the limit counts, and a tie between the axes goes to the vertical: (0.5,
    // 0.5) is about 0.71 long, so with a limit of 0.6 it is NavigateUp.
    if (glm::length(v) < length) return std::nullopt;
    if (std::abs(v.x) > std::abs(v.y))
        return v.x > 0 ? InputAction::NavigateRight : InputAction::NavigateLeft;
    return v.y > 0 ? InputAction::NavigateUp : InputAction::NavigateDown;
}
}  // namespace

void DesktopInput::SetKey(DesktopKey key, bool down) {
    auto i = static_cast<size_t>(key);
    // Only the change from up to down counts, so a repeated down call for a held key adds no
    // second action or dash.
    if (down && !_down[i]) {
        _pressed[i] = true;
        // Held also sees a Shift pressed and let go since the last frame, so a quick Shift then
        // Tab still goes backwards.
        if (auto action = ActionOf(key, Held(DesktopKey::Shift))) _actions.push_back(*action);
        if (key == DesktopKey::Space) Dash();
    }
    _down[i] = down;
}

bool DesktopInput::Held(DesktopKey key) const {
    auto i = static_cast<size_t>(key);
    return _down[i] || _pressed[i];
}

void DesktopInput::SetMouseButton(bool down, Vec2 position) {
    _hover = position;
    // A second down while the button is held, or an up without a press (as after ReleaseAll), only
    // updates the hover position.
    if (down && !_mouseId) {
        _mouseId = AllocateId(kMouseFinger);
        _events.push_back({Kind::Press, *_mouseId, position});
    } else if (!down && _mouseId) {
        // Release carries no position, so the finger is first moved to where the button came up.
        _events.push_back({Kind::Move, *_mouseId, position});
        _events.push_back({Kind::Release, *_mouseId, {}});
        _mouseId.reset();
    }
}

void DesktopInput::SetMousePosition(Vec2 position) {
    _hover = position;
    if (_mouseId) _events.push_back({Kind::Move, *_mouseId, position});
}

void DesktopInput::FingerDown(int64_t device, int64_t finger, Vec2 position) {
    // A finger already known keeps its id; a repeated down is dropped.
    for (const RealFinger& f : _real)
        if (f.device == device && f.finger == finger) return;
    // Real fingers take the lowest free id: with the mouse on 0 and the move finger on 1, the next
    // gets 2.
    int id = AllocateId(0);
    _real.push_back({device, finger, id});
    _events.push_back({Kind::Press, id, position});
}

void DesktopInput::FingerMoved(int64_t device, int64_t finger, Vec2 position) {
    for (const RealFinger& f : _real)
        if (f.device == device && f.finger == finger)
            _events.push_back({Kind::Move, f.id, position});
}

void DesktopInput::FingerUp(int64_t device, int64_t finger) {
    auto it = std::find_if(_real.begin(), _real.end(), [&](const RealFinger& f) {
        return f.device == device && f.finger == finger;
    });
    if (it == _real.end()) return;
    // The id is free again at once, before the Release is handed over. A new finger may reuse it
    // in the same frame because _events keeps arrival order.
    _events.push_back({Kind::Release, it->id, {}});
    _real.erase(it);
}

void DesktopInput::SetStick(PadStick stick, Vec2 value) {
    Vec2& held = _sticks[static_cast<int>(stick)];
    // Must run before the new value is stored, since it compares the two.
    if (stick == PadStick::Left) NavigateByStick(held, value);
    held = value;
}

void DesktopInput::NavigateByStick(Vec2 previous, Vec2 value) {
    // Once per push: the stick must come back towards the centre before it moves the focus again.
    auto now = DirectionOf(value, kStickNavigate);
    // From 0.5 to 0.7 right queues NavigateRight, from 0.7 to 0.9 nothing. Swinging straight from
    // right to up queues NavigateUp, as the direction differs.
    if (now && now != DirectionOf(previous, kStickNavigate)) _actions.push_back(*now);
}

void DesktopInput::SetPadButton(PadButton button, bool down) {
    // No held state is kept for pad buttons, so each call with down acts, and letting go does
    // nothing.
    if (!down) return;
    switch (button) {
        case PadButton::Dash:
            Dash();
            _actions.push_back(InputAction::Submit);
            break;
        case PadButton::SwapWeapon:
            _actions.push_back(InputAction::SwapWeapon);
            break;
        case PadButton::UseSkill:
            _actions.push_back(InputAction::UseSkill);
            break;
        case PadButton::Interact:
            _actions.push_back(InputAction::Interact);
            _actions.push_back(InputAction::Cancel);
            break;
        case PadButton::Menu:
            _actions.push_back(InputAction::Menu);
            break;
        case PadButton::Up:
            _actions.push_back(InputAction::NavigateUp);
            break;
        case PadButton::Down:
            _actions.push_back(InputAction::NavigateDown);
            break;
        case PadButton::Left:
            _actions.push_back(InputAction::NavigateLeft);
            break;
        case PadButton::Right:
            _actions.push_back(InputAction::NavigateRight);
            break;
    }
}

// The mouse and real fingers are released through the queue. The move and look fingers are lifted
// by the next BeginFrame, which finds keys and sticks at zero. Dashes and actions already queued
// are still handed over.
void DesktopInput::ReleaseAll() {
    if (_mouseId) _events.push_back({Kind::Release, *_mouseId, {}});
    _mouseId.reset();
    for (const RealFinger& f : _real) _events.push_back({Kind::Release, f.id, {}});
    _real.clear();
    _down.fill(false);
    _pressed.fill(false);
    _sticks[0] = _sticks[1] = Vec2(0);
}

void DesktopInput::Dash() {
    ++_dashesQueued;
}

// An empty optional never equals an id, so fingers that are up don't count.
bool DesktopInput::InUse(int id) const {
    if (_mouseId == id || _moveId == id || _lookId == id || _dashId == id) return true;
    return std::any_of(_real.begin(), _real.end(), [&](const RealFinger& f) { return f.id == id; });
}

// The limit bounds only the search, not the preferred id. A dash wanting 3 with a limit of 5 falls
// back to the lowest free id from 0 to 4.
int DesktopInput::AllocateId(int preferred, int limit) const {
    if (!InUse(preferred)) return preferred;
    for (int id = 0; id < limit; ++id)
        if (!InUse(id)) return id;
    return preferred;
}

Vec2 DesktopInput::KeyVector(DesktopKey up, DesktopKey down, DesktopKey left,
                             DesktopKey right) const {
    // Opposite keys cancel out. W with D gives (1, 1), normalized to about (0.71, 0.71), so a
    // diagonal is no stronger than one key; zero is returned as it is because it has no direction
    // to normalize.
    Vec2 v{(Held(right) ? 1.0f : 0.0f) - (Held(left) ? 1.0f : 0.0f),
           (Held(up) ? 1.0f : 0.0f) - (Held(down) ? 1.0f : 0.0f)};
    return v == Vec2(0) ? v : glm::normalize(v);
}

Vec2 DesktopInput::StickVector(Vec2 stick) {
    float length = glm::length(stick);
    if (length <= kStickDeadZone) return Vec2(0);
    // Rescaled past the dead zone, so a small push still moves slowly.
    float strength = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
    // A stick at (0.6, 0) has strength (0.6 - 0.2) / 0.8 = 0.5 and gives (0.5, 0). The dead zone
    // test above also keeps this division away from zero length.
    return stick / length * strength;
}

void DesktopInput::BeginFrame(TouchSink& touches, std::vector<InputAction>& actions,
                              float unscaledDeltaTime) {
    Vec2 screen = ScreenSize();
    // Replayed before the virtual fingers are handled, so an id freed by a queued Release is up
    // before one of them presses it.
    for (const Event& e : _events) {
        if (e.kind == Kind::Press) touches.Press(e.id, e.position, true);
        if (e.kind == Kind::Move) touches.Move(e.id, e.position);
        if (e.kind == Kind::Release) touches.Release(e.id);
    }
    _events.clear();

    Vec2 move = KeyVector(DesktopKey::W, DesktopKey::S, DesktopKey::A, DesktopKey::D) +
                StickVector(_sticks[0]);
    // Keys and stick add up, so W with the stick fully up would be 2 long. Shorter vectors keep
    // their length, so a gentle push stays gentle.
    if (glm::length(move) > 1.0f) move = glm::normalize(move);
    Vec2 moveOrigin = kMoveOrigin * screen;
    if (move != Vec2(0)) {
        Vec2 target = moveOrigin + move * (kMoveReach * screen.y);
        if (!_moveId) {
            _moveId = AllocateId(kMoveFinger);
            // Pressed at the origin and then moved in the same frame, so that the offset from the
            // press point carries the direction.
            touches.Press(*_moveId, moveOrigin, false);
            _moveTarget = moveOrigin;
        }
        // A steady direction sends no further moves.
        if (target != _moveTarget) touches.Move(*_moveId, target);
        _moveTarget = target;
    } else if (_moveId) {
        touches.Release(*_moveId);
        _moveId.reset();
    }

    Vec2 look = KeyVector(DesktopKey::Up, DesktopKey::Down, DesktopKey::Left, DesktopKey::Right) +
                StickVector(_sticks[1]);
    if (glm::length(look) > 1.0f) look = glm::normalize(look);
    if (look != Vec2(0)) {
        if (!_lookId) {
            _lookId = AllocateId(kLookFinger);
            _lookPosition = kLookOrigin * screen;
            touches.Press(*_lookId, _lookPosition, false);
        } else {
            // The first frame only presses; dragging starts with the next. At full deflection on a
            // screen 1000 pixels wide, a frame of 0.02 s moves it 0.4 * 1000 * 0.02 = 8 pixels.
            _lookPosition += look * (kLookSpeed * screen.x * unscaledDeltaTime);
            touches.Move(*_lookId, _lookPosition);
        }
    } else if (_lookId) {
        touches.Release(*_lookId);
        _lookId.reset();
    }

    // The tracker spreads each dash over four frames (down, up, down, up), well within a double
    // tap's window; the id stays taken until they are over.
    if (_dashFramesLeft > 0 && --_dashFramesLeft == 0) _dashId.reset();
    if (_dashesQueued > 0) {
        // A dash asked for while earlier taps are still being spread reuses their id and adds its
        // four frames to those left: 2 left become 6.
        if (!_dashId) _dashId = AllocateId(kDashFinger, kTapFingers);
        Vec2 point = kDashPoint * screen;
        for (; _dashesQueued > 0; --_dashesQueued) {
            for (int tap = 0; tap < 2; ++tap) {
                touches.Press(*_dashId, point, false);
                touches.Release(*_dashId);
            }
            _dashFramesLeft += 4;
        }
    }

    // Cleared only after the key vectors were read, so a key tapped between two frames still
    // counts for this one.
    _pressed.fill(false);
    actions.insert(actions.end(), _actions.begin(), _actions.end());
    _actions.clear();
}

}  // namespace engine
