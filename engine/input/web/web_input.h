#pragma once

#include <string>

#include "engine/core/math.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;

namespace engine {

class DesktopInput;

// The page's touch, mouse and keyboard events, handed to the desktop input in screen pixels
// (y up) as they arrive between frames. Touches are taken whole, so the browser neither scrolls,
// zooms, refreshes nor makes mouse events of them. Lives as long as the canvas listens.
class WebInput {
public:
    // canvas: the CSS selector of the canvas whose events count.
    explicit WebInput(std::string canvas);
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;
    ~WebInput();

    // Where events go from now on; null drops them.
    void SetTarget(DesktopInput* input) { _input = input; }
    DesktopInput* Target() const { return _input; }
    // A point in the canvas's CSS pixels (y down) in screen pixels (y up).
    Vec2 ToScreen(double cssX, double cssY) const;
    // F2, for the window's debug overlay: true once per press.
    bool TakeOverlayToggle();

private:
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    std::string _canvas;
    DesktopInput* _input = nullptr;
    bool _overlayToggle = false;
};

}  // namespace engine
