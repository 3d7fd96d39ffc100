/*
 * Keeps the _active flag in step with the window's scene object. Open() and CloseImmediate() test
 * the flag first, so a repeated call changes nothing and raises no second event.
 */
#include "game/presentation/window.h"

#include "engine/core/scene_object.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/presentation/ui_manager.h"

namespace game {

// Raises no WindowClosedEvent, unlike CloseImmediate().
void Window::Install() {
    Owner().SetActive(false);
    _active = false;
}

void Window::Open(const WindowArgs&) {
    if (_active) return;
    Owner().SetActive(true);
    _active = true;
    // Raised after the flag is set, so a listener asking Active() gets the new state.
    GameEvents::Raise(WindowOpenedEvent(this));
}

void Window::ShowPanels(engine::CanvasGroup* fader, engine::CanvasGroup* panel) {
    UIManager* ui = Game::UI();
    if (fader) {
        if (ui)
            ui->FadeIn(*fader);
        else
            fader->SetAlpha(1);
    }
    if (!panel) return;
    if (ui) {
        ui->FadeIn(*panel);
        ui->MoveIn(*panel, MoveDirection::Up);
    } else {
        panel->SetAlpha(1);
    }
}

void Window::CloseImmediate() {
    if (!_active) return;
    Owner().SetActive(false);
    _active = false;
    GameEvents::Raise(WindowClosedEvent(this));
}

}  // namespace game
