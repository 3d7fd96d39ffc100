/*
 * Translates SDL events, one per call to Handle, into calls on DesktopInput. Keys and buttons pass
 * through lookups that return nothing for what is not mapped, and such events are ignored. Mouse
 * positions are scaled from window to screen, while finger positions arrive as fractions and need
 * the screen size alone. The object also owns the open controllers in _pads: a pad is opened when
 * it is added and closed when it is removed or when the object dies.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/desktop_input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Matches keycodes, not scancodes, so a letter is found where the user's keyboard layout puts it.
// Left and right Shift, and both Enter keys, are reported as one key.
std::optional<DesktopKey> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_w:
            return DesktopKey::W;
        case SDLK_a:
            return DesktopKey::A;
        case SDLK_s:
            return DesktopKey::S;
        case SDLK_d:
            return DesktopKey::D;
        case SDLK_UP:
            return DesktopKey::Up;
        case SDLK_DOWN:
            return DesktopKey::Down;
        case SDLK_LEFT:
            return DesktopKey::Left;
        case SDLK_RIGHT:
            return DesktopKey::Right;
        case SDLK_SPACE:
            return DesktopKey::Space;
        case SDLK_q:
            return DesktopKey::Q;
        case SDLK_e:
            return DesktopKey::E;
        case SDLK_f:
            return DesktopKey::F;
        case SDLK_ESCAPE:
            return DesktopKey::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return DesktopKey::Enter;
        case SDLK_TAB:
            return DesktopKey::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return DesktopKey::Shift;
        default:
            return std::nullopt;
    }
}

std::optional<PadButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::Dash;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::SwapWeapon;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::UseSkill;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::Interact;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Menu;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::Right;
        default:
            return std::nullopt;
    }
}

// The raw range is lopsided, -32768 to 32767. Dividing by 32767 makes full right exactly 1, but
// full left about -1.00003, which the clamp brings back to -1.
float AxisValue(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

SdlInput::~SdlInput() {
    // Closes the pads still plugged in, so this object must go before SDL's controller subsystem
    // is shut down.
    for (SDL_GameController* pad : _pads) SDL_GameControllerClose(pad);
}

void SdlInput::Handle(const SDL_Event& e, DesktopInput& input, Vec2 windowSize) {
    Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // With an 800x600 window and a 1600x1200 screen the scale is 2, and the window point (100, 50)
    // becomes (200, 1100). An empty window gets a scale of 1, which avoids a division by zero.
    Vec2 scale = windowSize.x > 0 && windowSize.y > 0 ? screen / windowSize : Vec2(1);
    auto pixels = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * scale.x, screen.y - static_cast<float>(y) * scale.y};
    };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated downs; only the real press and release go on.
            if (e.key.repeat) break;
            if (auto key = KeyOf(e.key.keysym.sym)) input.SetKey(*key, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also send mouse events; their fingers come through below.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            input.SetMouseButton(e.type == SDL_MOUSEBUTTONDOWN, pixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.SetMousePosition(pixels(e.motion.x, e.motion.y));
            break;

        // On a 1600x1200 screen the fractions (0.25, 0.25) become the pixel (400, 900).
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are fractions of the window, y down.
            Vec2 p{e.tfinger.x * screen.x, (1.0f - e.tfinger.y) * screen.y};
            if (e.type == SDL_FINGERDOWN)
                input.FingerDown(e.tfinger.touchId, e.tfinger.fingerId, p);
            if (e.type == SDL_FINGERMOTION)
                input.FingerMoved(e.tfinger.touchId, e.tfinger.fingerId, p);
            if (e.type == SDL_FINGERUP) input.FingerUp(e.tfinger.touchId, e.tfinger.fingerId);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index, while in the removal, axis and button events it is an
            // instance id; the two must not be mixed. A pad that fails to open is not stored.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                _pads.push_back(pad);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Looked up by instance id, and closed inside the predicate just before its pointer
            // leaves the list, so the destructor cannot close it again.
            std::erase_if(_pads, [&](SDL_GameController* pad) {
                SDL_Joystick* stick = SDL_GameControllerGetJoystick(pad);
                if (SDL_JoystickInstanceID(stick) != e.cdevice.which) return false;
                SDL_GameControllerClose(pad);
                return true;
            });
            // A pad unplugged with its stick pushed sends no more motion, so without this the
            // stick would stay at its last value.
            input.SetStick(PadStick::Left, Vec2(0));
            input.SetStick(PadStick::Right, Vec2(0));
            break;
        case SDL_CONTROLLERAXISMOTION: {
            SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.caxis.which);
            if (!pad) break;
            // The event reports one axis, but SetStick wants both halves of a stick, so the
            // current state of all four axes is read instead.
            auto axis = [&](SDL_GameControllerAxis a) {
                return AxisValue(SDL_GameControllerGetAxis(pad, a));
            };
            // Controller y points down.
            input.SetStick(PadStick::Left,
                           {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)});
            input.SetStick(PadStick::Right,
                           {axis(SDL_CONTROLLER_AXIS_RIGHTX), -axis(SDL_CONTROLLER_AXIS_RIGHTY)});
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = ButtonOf(e.cbutton.button))
                input.SetPadButton(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

}  // namespace engine
