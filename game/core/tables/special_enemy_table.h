#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"
#include "game/progression/glyph.h"

namespace game {

// The glyphs that make an enemy special; one is picked for each special enemy.
class SpecialEnemyTable : public DataTable {
public:
    std::vector<engine::Ref<Glyph>> Glyphs;

    void Refresh(const RowSource& rows) override { rows.Fill(_path, Glyphs); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("Glyphs", Glyphs);
    }

private:
    std::string _path = "Special EnemIes";
};

}  // namespace game
