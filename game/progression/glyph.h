#pragma once

#include "game/combat/combat_enums.h"
#include "game/loot/item.h"

namespace game {

// An item a character equips for a triggered effect; major glyphs are limited per player. While
// carried it sits in its owner's Glyphs list, in equip order.
class Glyph : public Item {
public:
    bool Major() const { return _major; }

    void Equip(game::Character& owner) override;
    void Unequip() override;
    // A combat moment of the owner. What a firing does comes with the glyph effects.
    virtual void Trigger(GlyphTrigger moment);

    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
        v("_major", _major);
    }

private:
    bool _major = false;
};

}  // namespace game
