/*
 * Applies a consumable to the character that takes it, then deactivates its object.
 */
#include "game/loot/consumable.h"

#include "engine/core/scene_object.h"
#include "game/combat/character.h"
#include "game/loot/pickups.h"

namespace game {

// Item::Equip is not called, so the item never becomes a child of the character.
void Consumable::Equip(game::Character& owner) {
    switch (_type) {
        case ConsumableType::RestoreHealth:
            owner.RegenPercent(_amountPercent, PoolType::Base);
            break;
        case ConsumableType::RestoreAmmo:
            RestoreAmmo(owner, _amountPercent);
            break;
    }
    Owner().SetActive(false);
}

}  // namespace game
