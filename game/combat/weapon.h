#pragma once

#include "game/loot/item.h"

namespace game {

// An item a character carries and fires.
class Weapon : public Item {
public:
    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
    }
};

}  // namespace game
