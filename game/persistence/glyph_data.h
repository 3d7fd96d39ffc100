#pragma once

#include <string>

#include "game/persistence/profile_data.h"

namespace game {

class Glyph;
class GlyphsTable;

// An equipped glyph of a run; Key is the glyph's name.
struct GlyphData : ProfileData {
    GlyphData() = default;
    explicit GlyphData(std::string key) : ProfileData(std::move(key)) {}

    // The first glyph template of the table with this name; null when none has it.
    Glyph* FromData(const GlyphsTable& table) const;

    bool operator==(const GlyphData&) const = default;
};

}  // namespace game
