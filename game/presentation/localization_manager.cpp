/*
 * Finds the table of a language, copies its dictionary and pushes the new translations into every
 * text element registered so far. Install and Switch both go through Load, which changes the
 * language only once a matching table is found. Lookups work on the copied dictionary, so the
 * tables are not consulted again until the next switch.
 */
#include "game/presentation/localization_manager.h"

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "game/core/core_manager.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/core/tables/localization_data_table.h"
#include "game/persistence/profile_manager.h"

namespace game {

void LocalizationManager::Install() {
    ProfileManager* profile = Game::Profile();
    Switch(profile ? profile->Language() : std::string(FALLBACK_LANGUAGE));
}

void LocalizationManager::Switch(const std::string& language) {
    if (Load(language)) return;
    engine::LogWarning("[LocalizationManager] Language {} cannot be loaded; falling back to {}",
                       engine::Excerpt(language), FALLBACK_LANGUAGE);
    if (Load(FALLBACK_LANGUAGE)) return;
    engine::LogError("[LocalizationManager] The fallback language {} cannot be loaded",
                     FALLBACK_LANGUAGE);
    _loaded = false;
}

// The first table with a matching code wins. The order below matters: the dictionary is replaced
// before the registered texts are translated, and the event comes last, so its listeners already
// see the new language.
bool LocalizationManager::Load(const std::string& language) {
    CoreManager* core = Game::Core();
    auto* languages = core ? core->Get<LocalizationDataTable>() : nullptr;
    const LocalizationTable* table = nullptr;
    if (languages)
        for (const engine::Ref<LocalizationTable>& t : languages->Localizations)
            if (t && t->LanguageName() == language) {
                table = t.Get();
                break;
            }
    if (!table) {
        // Only the flag is cleared; _current and _data keep the values of the last language that
        // loaded.
        _loaded = false;
        return false;
    }
    // Stores the language that really loaded, so after a fallback the profile holds the fallback's
    // code.
    if (ProfileManager* profile = Game::Profile()) profile->SetLanguage(table->LanguageName());
    _current = table->LanguageName();
    _data = table->Localization();
    _loaded = true;
    std::erase_if(_registered, [](const auto& entry) { return !entry.first; });
    // A text set now may register more elements: walk a copy.
    auto registered = _registered;
    for (auto& [element, text] : registered)
        if (engine::Text* t = element.Get()) t->SetText(Get(text));
    GameEvents::Raise(LanguageChangedEvent());
    return true;
}

std::string LocalizationManager::Get(std::string_view text) const {
    if (!_loaded) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (true) {
        // Splitting at single spaces keeps the spacing: "a  @B" gives the words "a", "" and "@B",
        // and both spaces return to the output. A word is looked up whole, so "@B," with its comma
        // is a different key from "@B".
        size_t space = text.find(' ', start);
        std::string_view word = text.substr(
            start, space == std::string_view::npos ? std::string_view::npos : space - start);
        auto found =
            !word.empty() && word.front() == '@' ? _data.find(std::string(word)) : _data.end();
        out += found != _data.end() ? std::string_view(found->second) : word;
        if (space == std::string_view::npos) break;
        out += ' ';
        start = space + 1;
    }
    return out;
}

std::string LocalizationManager::Get(std::string_view text, engine::Text& element) {
    bool replaced = false;
    // One entry per element, holding the untranslated text so that each switch can translate it
    // afresh. The entry is made even while no language is loaded.
    for (auto& entry : _registered)
        if (entry.first.Get() == &element) {
            entry.second = std::string(text);
            replaced = true;
        }
    if (!replaced) _registered.emplace_back(&element, std::string(text));
    return Get(text);
}

std::string Translate(std::string_view text) {
    const LocalizationManager* localization = Game::Localization();
    return localization ? localization->Get(text) : std::string(text);
}

}  // namespace game
