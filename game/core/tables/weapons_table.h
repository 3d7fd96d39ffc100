#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/combat/weapon.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"

namespace game {

// Every weapon template; save files find a weapon again here.
class WeaponsTable : public DataTable {
public:
    std::vector<engine::Ref<Weapon>> Weapons;

    void Refresh(const RowSource& rows) override { rows.Fill(_path, Weapons); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("Weapons", Weapons);
    }

private:
    std::string _path = "Weapons";
};

}  // namespace game
