#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/tables/rarity.h"

namespace game {

class Character;

// Anything the player can take or use in the world: weapons, glyphs, chests, consumables. Name and
// Description are localisation keys. Each kind decides what equipping means for it; the base
// remembers its character and travels with it.
class Item : public engine::Component {
public:
    std::string Name;
    std::string Description;
    game::Rarity Rarity = game::Rarity::Common;

    game::Character* Character() const;
    virtual void Equip(game::Character& owner);
    virtual void Unequip();

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Description", Description);
        v("Rarity", Rarity);
    }

private:
    engine::Ref<game::Character> _character;
};

}  // namespace game
