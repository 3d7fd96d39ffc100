/*
 * Keeps the authored text as a key and writes its translation over it.
 */
#include "game/presentation/lstring_text.h"

#include "engine/core/scene_object.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/presentation/localization_manager.h"

namespace game {

void LstringText::Awake() {
    _text = GetComponent<engine::Text>();
    // Must be read before the first Refresh, which overwrites the element; a translation taken as
    // the key would no longer follow language changes.
    if (_text) _key = _text->GetText();
    GameEvents::Subscribe<LanguageChangedEvent>(this, &LstringText::OnLanguageChanged);
}

void LstringText::OnDestroy() {
    GameEvents::Unsubscribe<LanguageChangedEvent>(this, &LstringText::OnLanguageChanged);
}

void LstringText::Refresh() {
    if (engine::Text* text = _text.Get()) text->SetText(Translate(_key));
}

}  // namespace game
