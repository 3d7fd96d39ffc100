#pragma once

#include <string>

#include "game/core/tables/rarity.h"

namespace game {

// A modifier that loot rolls onto weapons; Name is its identity in save files.
struct WeaponMod {
    std::string Name;
    std::string Description;
    game::Rarity Rarity = game::Rarity::Common;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Description", Description);
        v("Rarity", Rarity);
    }
};

}  // namespace game
