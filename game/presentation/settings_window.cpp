/*
 * Runs the settings window from opening to saving. Install leads both the close and the surrender
 * button into Close, so leaving by either one also saves the profile. Open sets up what depends on
 * the moment: the version, the current tab and whether surrendering is offered.
 */
#include "game/presentation/settings_window.h"

#include "engine/platform/device.h"
#include "game/persistence/profile_manager.h"
#include "game/player/player_manager.h"
#include "game/presentation/ui_manager.h"

namespace game {

engine::Button* SettingsWindow::DefaultButton() const {
    UniversalButton* close = _closeButton.Get();
    return close ? close->Button() : nullptr;
}

std::string SettingsWindow::VersionText() {
    return "Version: " + engine::Device::AppVersion() + " (Public Beta)";
}

void SettingsWindow::Install() {
    Window::Install();
    if (UniversalButton* close = _closeButton.Get())
        close->SetAction(ButtonAction::Pressed([this] { Close(); }));
    // Surrendering ends the run through the button's custom action; the window goes with it.
    if (UniversalButton* surrender = _surrenderButton.Get())
        surrender->SetAction(ButtonAction::Pressed([this] { Close(); }));
}

void SettingsWindow::Open(const WindowArgs& args) {
    if (Active()) return;
    Window::Open(args);
    if (engine::Text* version = _version.Get()) version->SetText(VersionText());
    // Passes the current tab back in, so the window does not return to a fixed first tab.
    if (engine::TabGroup* tabs = _tabs.Get()) tabs->Select(tabs->Current());
    if (UniversalButton* surrender = _surrenderButton.Get()) {
        const PlayerManager* player = Game::Player();
        // Decided once per opening; a missing player manager hides the button as well.
        surrender->SetActive(player && player->SessionInProgress());
    }
    // Without a UI manager the window still opens, just with no entrance movement. The fader only
    // fades, while the container also slides.
    if (UIManager* ui = Game::UI()) {
        if (engine::CanvasGroup* fader = _fader.Get()) ui->FadeIn(*fader);
        if (engine::CanvasGroup* container = _container.Get()) {
            ui->FadeIn(*container);
            ui->MoveIn(*container, MoveDirection::Up);
        }
    }
}

void SettingsWindow::Close() {
    Window::Close();
    // Saves on each close, whether or not a setting was changed.
    if (ProfileManager* profile = Game::Profile()) profile->Save();
}

}  // namespace game
