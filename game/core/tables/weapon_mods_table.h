#pragma once

#include <string>
#include <vector>

#include "game/combat/weapon_mod.h"
#include "game/core/tables/data_table.h"

namespace game {

// Every weapon mod loot can roll: the mods of every WeaponModsGroup of the table's folder.
class WeaponModsTable : public DataTable {
public:
    std::vector<WeaponMod> WeaponMods;

    // Folder order, then each group's own order.
    void Refresh(const RowSource& rows) override;

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("WeaponMods", WeaponMods);
    }

private:
    std::string _path = "Weapon Mods";
};

}  // namespace game
