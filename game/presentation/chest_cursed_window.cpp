/*
 * Offers a bargain: opening copies the arguments and fills one list with penalties and another
 * with clickable rewards. A reward's click carries its index to Choose, which uses the skills on
 * the character and then goes through Close, the same way out as the close button. The copied
 * arguments back all of this until Close resets them.
 */
#include "game/presentation/chest_cursed_window.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/combat/character.h"
#include "game/combat/skill.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/ui_manager.h"

namespace game {
namespace {

void SetLabel(engine::SceneObject& entry, const std::string& text) {
    if (engine::SceneObject* label = entry.Find("Label"))
        if (auto* t = label->GetComponent<engine::Text>()) t->SetText(text);
}

std::string Describe(const Skill& skill) {
    std::string text = Translate(skill.Name);
    if (!skill.Description.empty()) {
        text += '\n';
        text += Translate(skill.Description);
    }
    return text;
}

}  // namespace

void ChestCursedWindow::Install() {
    Window::Install();
    if (UniversalButton* close = _closeButton.Get())
        close->SetAction(ButtonAction::Pressed([this] { Close(); }));
}

void ChestCursedWindow::Open(const WindowArgs& args) {
    if (Active()) return;
    Window::Open(args);
    const auto* cursed = dynamic_cast<const ChestCursedWindowArgs*>(&args);
    // Arguments of another type give an empty offer: both lists shrink to no entries, and no
    // OnClose runs.
    _args = cursed ? *cursed : ChestCursedWindowArgs();
    if (engine::UIList* list = _penalties.Get()) {
        std::vector<engine::SceneObject*> entries = list->Resize(_args.Penalties.size());
        for (size_t i = 0; i < entries.size(); ++i)
            if (const Skill* skill = _args.Penalties[i].Get())
                SetLabel(*entries[i], Describe(*skill));
    }
    if (engine::UIList* list = _rewards.Get()) {
        std::vector<engine::SceneObject*> entries = list->Resize(_args.Rewards.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            if (const Skill* skill = _args.Rewards[i].Get())
                SetLabel(*entries[i], Describe(*skill));
            if (auto* button = entries[i]->GetComponent<engine::Button>()) {
                // Clearing first leaves one handler on the button even if the list hands back an
                // entry that already had one. The handler holds the index, not the skill, so
                // Choose reads the current arguments.
                button->OnClick().Clear();
                button->OnClick().Add([this, i] { Choose(i); });
            }
        }
    }
    ShowPanels(_fader.Get(), _container.Get());
}

void ChestCursedWindow::Choose(size_t index) {
    // The bounds check matters because the arguments are emptied on closing, while a handler keeps
    // its old index.
    if (!Active() || index >= _args.Rewards.size()) return;
    if (game::Character* character = _args.Character.Get()) {
        // The price first: no reward without every penalty.
        for (const engine::Ref<Skill>& penalty : _args.Penalties)
            if (Skill* skill = penalty.Get()) skill->Use(character);
        if (Skill* reward = _args.Rewards[index].Get()) reward->Use(character);
    }
    // Reached without a character as well: the window then closes with no skill used.
    Close();
}

void ChestCursedWindow::Close() {
    if (!Active()) return;
    CloseImmediate();
    // The callback is moved out and the arguments are reset before it runs. If it opens this
    // window again, the new arguments are not wiped afterwards.
    std::function<void()> onClose = std::move(_args.OnClose);
    _args = ChestCursedWindowArgs();
    if (onClose) onClose();
}

engine::Button* ChestCursedWindow::DefaultButton() const {
    UniversalButton* close = _closeButton.Get();
    return close && close->Active() ? close->Button() : nullptr;
}

std::vector<engine::SceneObject*> ChestCursedWindow::PenaltyEntries() const {
    const engine::UIList* list = _penalties.Get();
    return list ? list->Entries() : std::vector<engine::SceneObject*>{};
}

std::vector<engine::SceneObject*> ChestCursedWindow::RewardEntries() const {
    const engine::UIList* list = _rewards.Get();
    return list ? list->Entries() : std::vector<engine::SceneObject*>{};
}

}  // namespace game
