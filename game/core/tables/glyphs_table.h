#pragma once

#include <vector>

#include "game/core/tables/row_table.h"
#include "game/progression/glyph.h"

namespace game {

// Every glyph template loot can make.
class GlyphsTable : public RowTable<GlyphsTable, Glyph> {
public:
    std::vector<engine::Ref<Glyph>> Glyphs;
    static constexpr RowsField<GlyphsTable, Glyph> kRows{"Glyphs", &GlyphsTable::Glyphs};

    GlyphsTable() : RowTable("Glyphs") {}
};

}  // namespace game
