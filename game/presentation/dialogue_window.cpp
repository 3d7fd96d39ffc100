/*
 * Shows a dialogue from a copy of its arguments and decides after each press whether it stays
 * open. Open clears the button views, fills in texts and amounts through Refresh, then gives each
 * used view an action that leads back to Press. Press runs the caller's action and compares
 * counters taken before and after it to tell whether another window took over. Closing by Close
 * respects the Closable flag, while a counted press does not need it.
 */
#include "game/presentation/dialogue_window.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/ui/rich_text.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/player/player_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/ui_manager.h"

namespace game {

// The first entry of a style wins. The result refers into _styles or to NOT_SET, so it must not
// outlive a change of that list.
const DialogueButtonColors& DialogueButtonView::ColorsOf(DialogueButtonStyle style) const {
    for (const DialogueButtonColors& c : _styles)
        if (c.Style == style) return c;
    return NOT_SET;
}

void DialogueButtonView::Set(const DialogueButton& button, std::function<bool()> action) {
    const DialogueButtonColors& colors = ColorsOf(button.Style);
    if (engine::Text* text = _text.Get()) {
        LocalizationManager* localization = Game::Localization();
        text->SetText(localization ? localization->Get(button.Text, *text) : button.Text);
        text->SetColor(colors.TextColor);
    }
    if (UniversalButton* universal = _button.Get()) {
        // Only Action is swapped in the copy, so the button's other settings still reach the
        // universal button. The caller's own action is run later by DialogueWindow::Press.
        ButtonAction wrapped = button.Button;
        wrapped.Action = std::move(action);
        universal->Assign(wrapped);
        if (engine::Button* b = universal->Button()) {
            engine::ColorBlock block = b->Colors();
            block.normalColor = colors.Base;
            block.highlightedColor = block.pressedColor = colors.Highlight;
            b->SetColors(block);
        }
    }
    if (engine::Image* background = _background.Get()) background->SetColor(colors.Base);
}

void DialogueButtonView::Clear() {
    if (UniversalButton* universal = _button.Get()) {
        universal->Assign(ButtonAction{nullptr, false, nullptr, CustomAction::None});
    } else {
        Owner().SetActive(false);
    }
}

void DialogueWindow::Install() {
    Window::Install();
    GameEvents::Subscribe<WindowClosedEvent>(this, &DialogueWindow::OnWindowClosed);
}

void DialogueWindow::Open(const WindowArgs& args) {
    if (Active()) return;
    Window::Open(args);
    // Counted before anything is filled in, so that a Press still running can tell that its action
    // opened this dialogue anew.
    ++_generation;
    auto* dialogue = dynamic_cast<const DialogueArgs*>(&args);
    // With arguments of another type there is no dialogue: Refresh changes nothing, no button is
    // set and Close is allowed.
    _args = dialogue ? std::optional<DialogueArgs>(*dialogue) : std::nullopt;
    // Every view is cleared, not just those about to be set: with three views and two buttons, the
    // third would otherwise keep its previous answer.
    for (const engine::Ref<DialogueButtonView>& view : _views)
        if (view) view->Clear();
    Refresh();
    size_t buttons = _args ? _args->Buttons.size() : 0;
    // Buttons beyond the number of views are not shown.
    for (size_t i = 0; i < buttons && i < _views.size(); ++i)
        if (DialogueButtonView* view = _views[i].Get())
            view->Set(_args->Buttons[i], [this, i] { return Press(i); });
    UIManager* ui = Game::UI();
    engine::CanvasGroup* fader = _fader.Get();
    engine::CanvasGroup* container = _container.Get();
    if (_args && _args->Animate && ui) {
        if (fader) ui->FadeIn(*fader);
        if (container) {
            ui->FadeIn(*container);
            ui->MoveIn(*container, MoveDirection::Up);
        }
    } else {
        // Without animation the alpha is set outright, since no fade will bring it to 1.
        if (fader) fader->SetAlpha(1);
        if (container) container->SetAlpha(1);
    }
}

bool DialogueWindow::Press(size_t index) {
    if (!_args || index >= _args->Buttons.size()) return false;
    // The dialogue's own arguments may be replaced by the action: keep the button.
    ButtonAction button = _args->Buttons[index].Button;
    unsigned generation = _generation;
    const UIManager* ui = Game::UI();
    unsigned opened = ui ? ui->OpenedCount() : 0;
    // A button without an action counts as pressed, so it simply closes the dialogue.
    bool counted = button.Action ? button.Action() : true;
    if (!counted) return false;
    // Two signs of a takeover. Open ignores an active window, so the generation moves only if the
    // action closed this dialogue and opened it again; the UI manager's count covers other
    // windows. Closing after either could shut the dialogue that was just opened.
    bool replaced = _generation != generation || (ui && ui->OpenedCount() != opened);
    // CloseImmediate rather than Close, which would refuse when the dialogue must be answered with
    // a button.
    if (!replaced) CloseImmediate();
    return true;
}

// Follows the order of _views and passes over views that are hidden or whose button is inactive.
engine::Button* DialogueWindow::DefaultButton() const {
    for (const engine::Ref<DialogueButtonView>& view : _views)
        if (DialogueButtonView* v = view.Get(); v && v->Owner().ActiveInHierarchy())
            if (UniversalButton* button = v->Button(); button && button->Active())
                return button->Button();
    return nullptr;
}

void DialogueWindow::Close() {
    if (_args && !_args->Closable) return;
    CloseImmediate();
}

void DialogueWindow::Refresh() {
    if (!_args) return;
    if (engine::Text* title = _title.Get()) title->SetText(Translate(_args->Title));
    if (engine::Text* description = _description.Get())
        description->SetText(Translate(_args->Description));
    if (engine::SceneObject* gold = _goldContainer.Get()) gold->SetActive(_args->ShowGold);
    if (engine::SceneObject* essence = _essenceContainer.Get())
        essence->SetActive(_args->ShowEssence);
    if (engine::Text* gold = _gold.Get())
        gold->SetText(std::to_string(_args->Player ? _args->Player->Gold() : 0));
    if (engine::Text* essence = _essence.Get())
        essence->SetText(std::to_string(_args->Player ? _args->Player->Essence() : 0));
}

void DialogueWindow::OnWindowClosed(const WindowClosedEvent& e) {
    // The amounts may have changed while another window was open, so they are read again when it
    // closes.
    if (Active() && e.Window != this) Refresh();
}

void DialogueWindow::OnPointerClick(const engine::PointerEvent& e) {
    const engine::Text* description = _description.Get();
    if (!description) return;
    // An empty link means the tap missed every link in the description.
    std::string link = engine::FindLinkAt(*description, e.position);
    if (link.empty()) return;
    // Only web addresses leave the game; a translation could carry anything.
    if (!engine::Device::IsOpenableUrl(link)) {
        engine::LogWarning("[DialogueWindow] A link that is no web address is ignored: {}", link);
        return;
    }
    engine::Device::OpenUrl(link);
}

}  // namespace game
