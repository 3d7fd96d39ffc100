#include "game/loot/item.h"

#include "engine/core/scene_object.h"
#include "game/combat/character.h"

namespace game {

game::Character* Item::Character() const {
    return _character.Get();
}

void Item::Equip(game::Character& owner) {
    _character = &owner;
    if (&Owner() != &owner.Owner() && !Owner().IsChildOf(&owner.Owner()))
        Owner().SetParent(&owner.Owner());
}

void Item::Unequip() {
    if (game::Character* owner = _character.Get(); owner && Owner().IsChildOf(&owner->Owner()))
        Owner().SetParent(nullptr);
    _character = nullptr;
}

}  // namespace game
