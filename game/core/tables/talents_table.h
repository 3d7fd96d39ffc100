#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"
#include "game/progression/talent.h"

namespace game {

// Every talent of the permanent tree; a character's own (non-unique) table lists what it can draw
// in a run.
class TalentsTable : public DataTable {
public:
    std::vector<engine::Ref<Talent>> Talents;

    void Refresh(const RowSource& rows) override { rows.Fill(_path, Talents); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("Talents", Talents);
    }

private:
    std::string _path = "Talents";
};

}  // namespace game
