/*
 * Fills a list with one entry per language table each time the component is enabled, then
 * highlights the current one. Entry i stands for table i, and that index is what a click hands to
 * Choose. Choose switches the localization manager, whose language event leads back to Mark, so
 * the highlight also follows switches made elsewhere. The subscription lasts from Awake to
 * OnDestroy and so covers the time the tab is disabled.
 */
#include "game/presentation/language_tab.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/core_manager.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/core/tables/localization_data_table.h"
#include "game/presentation/localization_manager.h"

namespace game {
namespace {

const LocalizationDataTable* Languages() {
    CoreManager* core = Game::Core();
    return core ? core->Get<LocalizationDataTable>() : nullptr;
}

}  // namespace

void LanguageTab::Awake() {
    GameEvents::Subscribe<LanguageChangedEvent>(this, &LanguageTab::OnLanguageChanged);
}

void LanguageTab::OnDestroy() {
    GameEvents::Unsubscribe<LanguageChangedEvent>(this, &LanguageTab::OnLanguageChanged);
}

void LanguageTab::OnEnable() {
    Build();
}

void LanguageTab::Build() {
    engine::UIList* list = _list.Get();
    const LocalizationDataTable* languages = Languages();
    // Without a list or a table the entries stay as they were.
    if (!list || !languages) return;
    std::vector<engine::SceneObject*> entries = list->Resize(languages->Localizations.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const LocalizationTable* table = languages->Localizations[i].Get();
        if (engine::SceneObject* label = entries[i]->Find("Label"))
            if (auto* text = label->GetComponent<engine::Text>())
                text->SetText(table ? table->LanguageName() : std::string());
        if (auto* button = entries[i]->GetComponent<engine::Button>()) {
            // An entry kept from an earlier Build still carries its old handler; without the
            // clearing, one click would call Choose several times.
            button->OnClick().Clear();
            button->OnClick().Add([this, i] { Choose(int(i)); });
        }
    }
    Mark();
}

void LanguageTab::Mark() {
    engine::UIList* list = _list.Get();
    const LocalizationDataTable* languages = Languages();
    const LocalizationManager* localization = Game::Localization();
    if (!list || !languages || !localization) return;
    std::vector<engine::SceneObject*> entries = list->Entries();
    // Bounded by both sizes, since the entries date from the last Build.
    for (size_t i = 0; i < entries.size() && i < languages->Localizations.size(); ++i) {
        const LocalizationTable* table = languages->Localizations[i].Get();
        bool current = table && table->LanguageName() == localization->Current();
        if (auto* button = entries[i]->GetComponent<engine::Button>())
            button->SetHighlighted(current);
    }
}

void LanguageTab::Choose(int index) {
    const LocalizationDataTable* languages = Languages();
    LocalizationManager* localization = Game::Localization();
    if (!languages || !localization || index < 0 || index >= int(languages->Localizations.size()))
        return;
    const LocalizationTable* table = languages->Localizations[size_t(index)].Get();
    if (!table) return;
    localization->Switch(table->LanguageName());
    // A successful switch has already marked the list through the event. This call covers the case
    // where no language loads and no event is raised.
    Mark();
}

}  // namespace game
