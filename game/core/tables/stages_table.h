#pragma once

#include <vector>

#include "game/core/tables/data_table.h"
#include "game/core/tables/stage.h"

namespace game {

// The stages of a run in run order; row 0 is where a new run starts.
class StagesTable : public DataTable {
public:
    std::vector<Stage> Stages;

    void Refresh(const RowSource&) override {}

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("Stages", Stages);
    }
};

}  // namespace game
