#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/text_alignment.h"
#include "engine/ui/rect.h"

namespace engine {

class Font;

struct TextLayoutSettings {
    float fontSize = 14.0f;  // line height, in the units of the box
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Lines break at spaces to fit the box's width (a word longer than the width breaks between
    // its letters); without wrapping only line breaks in the text start new lines.
    bool wrap = true;
    float lineSpacing = 1.0f;  // in lines
};

// One glyph placed by a layout: its pen position on the baseline, in the units of the box (y up).
struct PlacedGlyph {
    char32_t codepoint = 0;
    Vec2 pen{0};
};

struct TextLine {
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
    float width = 0;
    float baseline = 0;
};

// A text laid out in a box. Glyphs that draw nothing (spaces, breaks) are left out; a text that
// does not fit the box overflows it (the layout never clips), vertically as the alignment says.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float fontSize = 0;
    // The extent of the lines (widest line by the lines' total height).
    Vec2 size{0};
};

// The text is UTF-8; bytes that are not are read as U+FFFD. Without a font nothing is placed.
TextLayout LayoutText(const Font* font, std::string_view text, const Rect& box,
                      const TextLayoutSettings& settings);
// The size the text needs: unwrapped when maxWidth is not positive.
Vec2 MeasureText(const Font* font, std::string_view text, float fontSize, float maxWidth = 0);

std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
