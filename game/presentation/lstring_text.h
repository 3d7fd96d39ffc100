#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

struct LanguageChangedEvent;

// Translates the text element on its object: the text as authored is the key, shown in the
// current language from the start and after every language change.
class LstringText : public engine::Component {
public:
    const std::string& Key() const { return _key; }

    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;

    template <class V>
    void Visit(V&) {}

private:
    void OnLanguageChanged(const LanguageChangedEvent&) { Refresh(); }
    void Refresh();

    engine::Ref<engine::Text> _text;
    std::string _key;
};

}  // namespace game
