#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/game.h"
#include "game/core/manager.h"
#include "game/presentation/text_format.h"

namespace game {

// The language in use and the translation of localisation keys: every space-separated word of a
// text that is a key of the language ("@CONTINUE") is replaced, every other word stays.
class LocalizationManager : public Manager {
public:
    static constexpr const char* FALLBACK_LANGUAGE = "EN";

    // Loads the profile's language.
    void Install() override;
    // Loads that language, else the fallback; when neither loads, texts show untranslated.
    void Switch(const std::string& language);

    // The text translated word by word; unchanged while no language is loaded.
    std::string Get(std::string_view text) const;
    // The same, and the element follows later language changes with this text (its earlier text
    // is replaced). The element is held weakly: one destroyed meanwhile is dropped.
    std::string Get(std::string_view text, engine::Text& element);
    // Translates, then fills "{0}", "{1}", ... with the values, which are not translated.
    template <class... Args>
    std::string Format(std::string_view text, const Args&... values) const {
        return FillPlaceholders(Get(text), values...);
    }

    const std::map<std::string, std::string>& Data() const { return _data; }
    const std::string& Current() const { return _current; }
    bool Loaded() const { return _loaded; }
    size_t RegisteredTexts() const { return _registered.size(); }

    template <class V>
    void Visit(V&) {}

private:
    bool Load(const std::string& language);

    std::map<std::string, std::string> _data;
    std::string _current = FALLBACK_LANGUAGE;
    bool _loaded = false;
    std::vector<std::pair<engine::Ref<engine::Text>, std::string>> _registered;
};

inline LocalizationManager* Game::Localization() {
    return Get<LocalizationManager>();
}

// The translation through the game's manager; the text itself when there is none.
std::string Translate(std::string_view text);

}  // namespace game
