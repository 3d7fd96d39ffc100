#pragma once

#include <vector>

#include "game/combat/weapon.h"
#include "game/core/tables/row_table.h"

namespace game {

// Every weapon template; save files find a weapon again here.
class WeaponsTable : public RowTable<WeaponsTable, Weapon> {
public:
    std::vector<engine::Ref<Weapon>> Weapons;
    static constexpr RowsField<WeaponsTable, Weapon> kRows{"Weapons", &WeaponsTable::Weapons};

    WeaponsTable() : RowTable("Weapons") {}
};

}  // namespace game
