/*
 * Listens to the browser's touch, mouse and key events and forwards them to the DesktopInput
 * behind _input. Each callback is static and gets the object back through its user data pointer.
 * Touches and mouse points pass through ToScreen first. What a callback returns tells the browser
 * whether the event was taken, which suppresses the page's own reaction to it. F2 takes a separate
 * path: it sets a flag that TakeOverlayToggle reads and clears.
 */
#include "engine/input/web/web_input.h"

#include <emscripten/html5.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "engine/input/desktop_input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// The codes name physical keys, not letters: "KeyW" is the key in the W position of a US keyboard,
// so the movement keys keep their shape on other layouts.
std::optional<DesktopKey> KeyOf(std::string_view code) {
    struct Entry {
        std::string_view code;
        DesktopKey key;
    };
    static constexpr Entry kKeys[] = {
        {"KeyW", DesktopKey::W},
        {"KeyA", DesktopKey::A},
        {"KeyS", DesktopKey::S},
        {"KeyD", DesktopKey::D},
        {"ArrowUp", DesktopKey::Up},
        {"ArrowDown", DesktopKey::Down},
        {"ArrowLeft", DesktopKey::Left},
        {"ArrowRight", DesktopKey::Right},
        {"Space", DesktopKey::Space},
        {"KeyQ", DesktopKey::Q},
        {"KeyE", DesktopKey::E},
        {"KeyF", DesktopKey::F},
        {"Escape", DesktopKey::Escape},
        {"Enter", DesktopKey::Enter},
        {"NumpadEnter", DesktopKey::Enter},
        {"Tab", DesktopKey::Tab},
        {"ShiftLeft", DesktopKey::Shift},
        {"ShiftRight", DesktopKey::Shift},
    };
    for (const Entry& e : kKeys)
        if (e.code == code) return e.key;
    return std::nullopt;
}

// Touches are all one device to the page.
constexpr int64_t kTouchDevice = 0;

}  // namespace

// The registrations hold this object's address, so it must stay in place until its destructor
// takes them back.
WebInput::WebInput(std::string canvas) : _canvas(std::move(canvas)) {
    const char* c = _canvas.c_str();
    auto touch = &WebInput::OnTouch;
    emscripten_set_touchstart_callback(c, this, EM_TRUE, touch);
    emscripten_set_touchmove_callback(c, this, EM_TRUE, touch);
    emscripten_set_touchend_callback(c, this, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(c, this, EM_TRUE, touch);
    auto mouse = &WebInput::OnMouse;
    emscripten_set_mousedown_callback(c, this, EM_TRUE, mouse);
    // Heard on the window, not the canvas, so a button pressed on the canvas and let go outside it
    // still gets its release.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(c, this, EM_TRUE, mouse);
    emscripten_set_mouseleave_callback(c, this, EM_TRUE, mouse);
    auto key = &WebInput::OnKey;
    // A canvas gets key events only while it has the focus; the window hears them regardless.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, key);
}

WebInput::~WebInput() {
    const char* c = _canvas.c_str();
    // A null callback removes the registration. The targets must match the constructor's, or the
    // browser would go on calling with a pointer to a dead object.
    emscripten_set_touchstart_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseleave_callback(c, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

Vec2 WebInput::ToScreen(double cssX, double cssY) const {
    double cssW = 0, cssH = 0;
    // Asked for on each event, so a resized page is followed at once. A 400x300 canvas over an
    // 800x600 screen gives a scale of 2, and the point (100, 50) becomes (200, 500). A side of
    // zero length uses a scale of 1.
    emscripten_get_element_css_size(_canvas.c_str(), &cssW, &cssH);
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    const float sx = cssW > 0 ? w / static_cast<float>(cssW) : 1.0f;
    const float sy = cssH > 0 ? h / static_cast<float>(cssH) : 1.0f;
    return {static_cast<float>(cssX) * sx, h - static_cast<float>(cssY) * sy};
}

bool WebInput::TakeOverlayToggle() {
    // Reading resets the flag, so several F2 presses between two reads count as one toggle.
    bool toggle = _overlayToggle;
    _overlayToggle = false;
    return toggle;
}

int WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    const EmscriptenTouchEvent& e = *event;
    if (!in._input) return EM_TRUE;
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        // The event also lists fingers that did nothing; with two down and one moving, only the
        // moving one goes on.
        if (!t.isChanged) continue;
        const Vec2 p = in.ToScreen(static_cast<double>(t.targetX), static_cast<double>(t.targetY));
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                in._input->FingerDown(kTouchDevice, t.identifier, p);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                in._input->FingerMoved(kTouchDevice, t.identifier, p);
                break;
            // An end and a cancel both lift the finger.
            default:
                in._input->FingerUp(kTouchDevice, t.identifier);
                break;
        }
    }
    // Taken: no scrolling, zooming or pull to refresh, and no mouse events made of the touch.
    return EM_TRUE;
}

int WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    const EmscriptenMouseEvent& e = *event;
    if (!in._input) return EM_FALSE;
    // Handled before the position is worked out, since leaving needs none.
    if (type == EMSCRIPTEN_EVENT_MOUSELEAVE) {
        in._input->MouseLeft();
        return EM_FALSE;
    }
    const Vec2 p = in.ToScreen(static_cast<double>(e.targetX), static_cast<double>(e.targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        in._input->SetMousePosition(p);
        return EM_FALSE;
    }
    if (e.button != 0) return EM_FALSE;
    in._input->SetMouseButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN, p);
    // The press is taken from the page, while the release, heard all over the window, is left to
    // it.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

int WebInput::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    const EmscriptenKeyboardEvent& e = *event;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // Tested before the key table and without needing _input, so the toggle works with no input
    // attached. The release is taken too, but only a fresh press sets the flag.
    if (std::strcmp(e.code, "F2") == 0) {
        if (down && !e.repeat) in._overlayToggle = true;
        return EM_TRUE;
    }
    std::optional<DesktopKey> key = KeyOf(e.code);
    // Unmapped keys stay with the browser, so its own shortcuts go on working.
    if (!key) return EM_FALSE;
    // Repeats are not forwarded but still count as taken; otherwise holding Space would scroll the
    // page.
    if (in._input && !e.repeat) in._input->SetKey(*key, down);
    // Tab and Space would move the page's focus or scroll it.
    return EM_TRUE;
}

}  // namespace engine
