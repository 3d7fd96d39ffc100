#pragma once

#include <string>

#include "game/persistence/profile_data.h"

namespace game {

// An equipped glyph of a run; Key is the glyph's name.
struct GlyphData : ProfileData {
    GlyphData() = default;
    explicit GlyphData(std::string key) : ProfileData(std::move(key)) {}

    bool operator==(const GlyphData&) const = default;
};

}  // namespace game
