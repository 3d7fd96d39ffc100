/*
 * Finds a saved glyph again by comparing names along the table, passing over empty references.
 */
#include "game/persistence/glyph_data.h"

#include "game/core/tables/glyphs_table.h"

namespace game {

Glyph* GlyphData::FromData(const GlyphsTable& table) const {
    for (const engine::Ref<Glyph>& glyph : table.Glyphs)
        if (glyph && glyph->Name == Key) return glyph.Get();
    return nullptr;
}

}  // namespace game
