#pragma once

#include <vector>

#include "game/core/tables/row_table.h"
#include "game/progression/glyph.h"

namespace game {

// The glyphs that make an enemy special; one is picked for each special enemy.
class SpecialEnemyTable : public RowTable<SpecialEnemyTable, Glyph> {
public:
    std::vector<engine::Ref<Glyph>> Glyphs;
    static constexpr RowsField<SpecialEnemyTable, Glyph> kRows{"Glyphs",
                                                               &SpecialEnemyTable::Glyphs};

    SpecialEnemyTable() : RowTable("Special EnemIes") {}
};

}  // namespace game
