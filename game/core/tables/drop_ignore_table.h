#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/core/tables/data_table.h"
#include "game/loot/item.h"

namespace game {

// Item templates that never drop from the global pools (they can still be made from a template).
class DropIgnoreTable : public DataTable {
public:
    std::vector<engine::Ref<Item>> Items;

    void Refresh(const RowSource&) override {}

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("Items", Items);
    }
};

}  // namespace game
