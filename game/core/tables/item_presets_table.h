#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"
#include "game/loot/item_spawn_preset.h"

namespace game {

// The item presets stages and chests roll, by asset name.
class ItemPresetsTable : public DataTable {
public:
    std::vector<engine::Ref<ItemSpawnPreset>> Items;

    // The first preset of that asset name, else the default one (which may be unset).
    ItemSpawnPreset* GetPreset(const std::string& name) const;

    void Refresh(const RowSource& rows) override { rows.Fill(_path, Items); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("_default", _default);
        v("Items", Items);
    }

private:
    std::string _path = "Item Presets";
    engine::Ref<ItemSpawnPreset> _default;
};

}  // namespace game
