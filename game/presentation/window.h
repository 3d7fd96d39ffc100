#pragma once

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/presentation/window_args.h"

namespace game {

// A full-screen interface: a scene object that exists from the start, hidden, and that the
// window manager shows and hides.
class Window : public engine::Component {
public:
    bool PauseGame() const { return _pauseGame; }
    void SetPauseGame(bool pause) { _pauseGame = pause; }
    bool Active() const { return _active; }

    // Hides the window.
    virtual void Install();
    // Shows it and raises WindowOpenedEvent, unless it is shown already. Subclasses call this
    // first, then fill themselves from the arguments.
    virtual void Open(const WindowArgs& args);
    // By default at once; a subclass may animate first, or refuse.
    virtual void Close() { CloseImmediate(); }
    // Hides it and raises WindowClosedEvent, if it is shown.
    void CloseImmediate();
    // Whether Escape or the gamepad's B may close it; a window that must be answered says no.
    virtual bool Closable() const { return false; }
    // What Enter presses when nothing is focused.
    virtual engine::Button* DefaultButton() const { return nullptr; }

    template <class V>
    void Visit(V& v) {
        v("_pauseGame", _pauseGame);
    }

protected:
    // The shade behind fades in; the panel fades in and slides up. At once without a window
    // manager to run them.
    static void ShowPanels(engine::CanvasGroup* fader, engine::CanvasGroup* panel);

private:
    bool _pauseGame = false;
    bool _active = false;
};

}  // namespace game
