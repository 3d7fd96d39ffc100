#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/loot/item.h"

namespace game {

struct TalentWrapper;

// One entry of the information window: a carried weapon or glyph (its icon and name) or a
// learned talent (its name and tier). Pressing it selects it.
class InfoItemView : public engine::Component {
public:
    void ShowItem(Item& item);
    void ShowTalent(const TalentWrapper& talent);
    void SetSelected(bool selected);
    bool Selected() const { return _selected; }
    game::Item* Item() const { return _item.Get(); }
    engine::Button* Button() const { return _button.Get(); }
    const engine::Text* Name() const { return _name.Get(); }

    template <class V>
    void Visit(V& v) {
        v("_icon", _icon, engine::kNotRequired);
        v("_name", _name);
        v("_detail", _detail, engine::kNotRequired);
        v("_selection", _selection, engine::kNotRequired);
        v("_button", _button);
    }

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _detail;
    engine::Ref<engine::SceneObject> _selection;
    engine::Ref<engine::Button> _button;
    engine::Ref<game::Item> _item;
    bool _selected = false;
};

// A carried major glyph, with the button that drops it: a full set is changed by dropping one.
class InfoMajorGlyphView : public InfoItemView {
public:
    engine::Button* DropButton() const { return _dropButton.Get(); }

    template <class V>
    void Visit(V& v) {
        InfoItemView::Visit(v);
        v("DropButton", _dropButton);
    }

private:
    engine::Ref<engine::Button> _dropButton;
};

}  // namespace game
