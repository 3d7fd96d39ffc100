#pragma once

#include <string>
#include <vector>

#include "game/core/tables/row_table.h"
#include "game/loot/item_spawn_preset.h"

namespace game {

// The item presets stages and chests roll, by asset name.
class ItemPresetsTable : public RowTable<ItemPresetsTable, ItemSpawnPreset> {
public:
    std::vector<engine::Ref<ItemSpawnPreset>> Items;
    static constexpr RowsField<ItemPresetsTable, ItemSpawnPreset> kRows{"Items",
                                                                        &ItemPresetsTable::Items};

    ItemPresetsTable() : RowTable("Item Presets") {}

    // The first preset of that asset name, else the default one (which may be unset).
    ItemSpawnPreset* GetPreset(const std::string& name) const;

    template <class V>
    void VisitSettings(V& v) {
        v("_default", _default);
    }

private:
    engine::Ref<ItemSpawnPreset> _default;
};

}  // namespace game
