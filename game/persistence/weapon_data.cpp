/*
 * Finds a saved weapon's template by scanning the table for its exact name, skipping empty
 * references.
 */
#include "game/persistence/weapon_data.h"

#include "game/core/tables/weapons_table.h"

namespace game {

Weapon* WeaponData::FromData(const WeaponsTable& table) const {
    for (const engine::Ref<Weapon>& weapon : table.Weapons)
        if (weapon && weapon->Name == Key) return weapon.Get();
    return nullptr;
}

}  // namespace game
