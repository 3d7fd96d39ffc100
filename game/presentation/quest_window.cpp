/*
 * Builds the quest list each time the window opens and keeps the essence figure current until it
 * closes. Open sizes the list to the quest manager's records, so one position names the same quest
 * among the records, the views and the button callbacks; Select depends on that match. The
 * currency subscription lasts from Open to Close.
 */
#include "game/presentation/quest_window.h"

#include <string>

#include "engine/ui/button.h"
#include "game/combat/weapon.h"
#include "game/core/events/player_events.h"
#include "game/player/player_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/quest_view.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/glyph.h"
#include "game/progression/quest_manager.h"

namespace game {

void QuestWindow::Install() {
    Window::Install();
    if (UniversalButton* close = _closeButton.Get())
        close->SetAction(ButtonAction::Pressed([this] { Close(); }));
}

void QuestWindow::Open(const WindowArgs& args) {
    if (Active()) return;
    Window::Open(args);
    const QuestManager* quests = Game::Quest();
    // Without a quest manager the list is asked for no entries, which keeps the loop below from
    // reading through a null pointer.
    const size_t count = quests ? quests->Quests().size() : 0;
    int shown = 0, completed = 0;
    if (engine::UIList* list = _views.Get()) {
        std::vector<engine::SceneObject*> entries = list->Resize(count);
        for (size_t i = 0; i < entries.size(); ++i) {
            const QuestProgress& record = quests->Quests()[i];
            // A record whose quest reference is empty is treated like a hidden quest.
            const bool hidden = !record.Quest || record.Quest->Hidden;
            if (QuestView* view = entries[i]->GetComponent<QuestView>())
                view->Show(hidden ? nullptr : &record);
            else
                entries[i]->SetActive(!hidden);
            if (auto* button = entries[i]->GetComponent<engine::Button>()) {
                // Clearing first leaves one callback per entry, however often the window is
                // opened.
                button->OnClick().Clear();
                button->OnClick().Add([this, i] { Select(i); });
            }
            // A hidden quest keeps its position but is not counted: with five records, one of them
            // hidden and two of the others complete, the header gets 2 and 4.
            if (hidden) continue;
            ++shown;
            completed += record.IsCompleted() ? 1 : 0;
        }
    }
    if (engine::Text* header = _header.Get())
        header->SetText(FillPlaceholders(Translate("@QUESTS ({0}/{1})"), completed, shown));
    ShowEssence();
    // Dropping an earlier subscription first keeps a reopened window from handling a currency
    // change twice.
    _listeners.Release();
    _listeners.Add(this, &QuestWindow::OnCurrencyChanged);
    ShowPanels(_fader.Get(), _container.Get());
}

void QuestWindow::Close() {
    _listeners.Release();
    if (UIManager* ui = Game::UI()) ui->HideTooltips();
    CloseImmediate();
}

void QuestWindow::Select(size_t index) {
    const QuestManager* quests = Game::Quest();
    UIManager* ui = Game::UI();
    const std::vector<QuestView*> views = Views();
    // The position was captured when the list was built, so it is checked against both the records
    // and the views as they are now.
    if (!quests || !ui || index >= quests->Quests().size() || index >= views.size()) return;
    const Quest* quest = quests->Quests()[index].Quest.Get();
    const engine::UIRect* anchor = views[index]->GetComponent<engine::UIRect>();
    if (!quest || !anchor) return;
    // Only the first reward of each kind is looked at. A missing first glyph falls through to the
    // weapons, and with neither no tooltip is shown.
    if (!quest->GlyphRewards.empty() && quest->GlyphRewards.front())
        ui->ShowItemTooltip(*quest->GlyphRewards.front(), *anchor);
    else if (!quest->WeaponRewards.empty() && quest->WeaponRewards.front())
        ui->ShowWeaponTooltip(*quest->WeaponRewards.front(), *anchor);
}

// No entry is skipped, so positions here keep matching the records.
std::vector<QuestView*> QuestWindow::Views() const {
    std::vector<QuestView*> out;
    if (const engine::UIList* list = _views.Get())
        for (engine::SceneObject* entry : list->Entries())
            out.push_back(entry->GetComponent<QuestView>());
    return out;
}

void QuestWindow::OnCurrencyChanged(const CurrencyChangedEvent&) {
    ShowEssence();
}

void QuestWindow::ShowEssence() {
    const PlayerManager* player = Game::Player();
    if (engine::Text* essence = _essence.Get())
        essence->SetText(std::to_string(player ? player->Essence() : 0));
}

engine::Button* QuestWindow::DefaultButton() const {
    UniversalButton* close = _closeButton.Get();
    return close && close->Active() ? close->Button() : nullptr;
}

}  // namespace game
