/*
 * Flattens the mod lists of several groups into one table.
 */
#include "game/core/tables/weapon_mods_table.h"

#include "game/combat/weapon_mods_group.h"
#include "game/core/tables/row_source.h"

namespace game {

void WeaponModsTable::Refresh(const RowSource& rows) {
    // An empty path keeps the present list, as RowSource::Fill does.
    if (_path.empty()) return;
    WeaponMods.clear();
    for (const WeaponModsGroup* group : rows.Gather<WeaponModsGroup>(_path))
        WeaponMods.insert(WeaponMods.end(), group->Mods.begin(), group->Mods.end());
}

}  // namespace game
