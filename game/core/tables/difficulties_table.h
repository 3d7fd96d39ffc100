#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/difficulty.h"
#include "game/core/tables/row_source.h"

namespace game {

// The difficulties in menu order; profile and run save a difficulty by its index here.
class DifficultiesTable : public DataTable {
public:
    std::vector<engine::Ref<Difficulty>> Difficulties;

    // The row at index clamped into the table; throws on an empty table.
    Difficulty* GetByIndex(int index) const;
    // 0 for a difficulty not in the table, so a saved choice that no longer exists falls back to
    // the first one.
    int IndexOf(const Difficulty* difficulty) const;

    void Refresh(const RowSource& rows) override { rows.Fill(_path, Difficulties); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("Difficulties", Difficulties);
    }

private:
    std::string _path = "Difficulties";
};

}  // namespace game
