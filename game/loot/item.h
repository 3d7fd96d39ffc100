#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/core/tables/rarity.h"

namespace game {

// Anything the player can take or use in the world: weapons, glyphs, chests, consumables. Name and
// Description are localisation keys.
class Item : public engine::Component {
public:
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
