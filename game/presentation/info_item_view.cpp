/*
 * Fills one entry's widgets from an item or a talent, skipping any widget that isn't set. The item
 * is kept only for item entries: ShowTalent clears it, so a null Item() also tells the window that
 * there is nothing to show a tooltip for.
 */
#include "game/presentation/info_item_view.h"

#include <string>

#include "game/loot/item.h"
#include "game/presentation/localization_manager.h"
#include "game/progression/talent.h"
#include "game/progression/talent_wrapper.h"

namespace game {

void InfoItemView::ShowItem(game::Item& item) {
    _item = &item;
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(item.Icon);
    if (engine::Text* name = _name.Get()) name->SetText(Translate(item.Name));
    if (engine::Text* detail = _detail.Get()) detail->SetText(std::string());
}

void InfoItemView::ShowTalent(const TalentWrapper& talent) {
    _item = nullptr;
    const Talent* t = talent.Talent.Get();
    if (engine::Text* name = _name.Get()) name->SetText(t ? Translate(t->Name.Key) : "");
    // Tiers count from 0 and are shown from 1: tier 0 with a highest tier of 2 reads "1/3". A
    // missing talent leaves both texts empty.
    if (engine::Text* detail = _detail.Get())
        detail->SetText(t ? std::to_string(talent.Tier + 1) + "/" + std::to_string(t->MaxTier() + 1)
                          : "");
}

void InfoItemView::SetSelected(bool selected) {
    _selected = selected;
    if (engine::SceneObject* selection = _selection.Get()) selection->SetActive(selected);
    if (engine::Button* button = _button.Get()) button->SetHighlighted(selected);
}

}  // namespace game
