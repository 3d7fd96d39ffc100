#include "game/progression/glyph.h"

#include "engine/core/scene_object.h"
#include "game/combat/character.h"

namespace game {

void Glyph::Equip(game::Character& owner) {
    Item::Equip(owner);
    owner.AddGlyph(*this);
    ResetTransform();
}

void Glyph::Unequip() {
    if (game::Character* owner = Character()) owner->RemoveGlyph(*this);
    Item::Unequip();
}

void Glyph::Trigger(GlyphTrigger) {}

}  // namespace game
