#pragma once

#include "game/loot/item.h"

namespace game {

// An item a character equips for a triggered effect; major glyphs are limited per player.
class Glyph : public Item {
public:
    bool Major() const { return _major; }

    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
        v("_major", _major);
    }

private:
    bool _major = false;
};

}  // namespace game
