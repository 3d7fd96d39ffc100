#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_list.h"

namespace game {

struct LanguageChangedEvent;

// The settings' language list: one entry per language of the localisation table, labelled with
// its code (a text named "Label") and highlighted while it is the current one; choosing an entry
// switches to it.
class LanguageTab : public engine::Component {
public:
    void OnEnable() override;
    void Awake() override;
    void OnDestroy() override;
    void Choose(int index);

    template <class V>
    void Visit(V& v) {
        v("_list", _list);
    }

private:
    void Build();
    void Mark();
    void OnLanguageChanged(const LanguageChangedEvent&) { Mark(); }

    engine::Ref<engine::UIList> _list;
};

}  // namespace game
