#pragma once

#include <optional>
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

// A stretch of text with one look, for rich texts: its own colour, or one inline sprite a line
// high (drawn square) in place of characters.
struct TextSpan {
    std::string text;            // UTF-8
    std::optional<Color> color;  // none: the element's colour
    std::string sprite;          // not empty: the span is this one sprite
};

// One glyph placed by a layout: its pen position on the baseline, in the units of the box (y up).
struct PlacedGlyph {
    char32_t codepoint = 0;  // kSpriteGlyph for an inline sprite
    Vec2 pen{0};
    float advance = 0;
    size_t span = 0;
    // Where it starts in the text's bytes, the spans' texts one after another (a sprite counts
    // one byte).
    size_t index = 0;
};

inline constexpr char32_t kSpriteGlyph = 0xFFFC;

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
    // The spans' looks, by PlacedGlyph::span.
    struct Style {
        std::optional<Color> color;
        std::string sprite;
    };
    std::vector<Style> styles;
    float fontSize = 0;
    float ascent = 0, descent = 0;  // of the font, in the units of the box
    // The extent of the lines (widest line by the lines' total height).
    Vec2 size{0};
};

// The text is UTF-8; bytes that are not are read as U+FFFD. Without a font nothing is placed.
TextLayout LayoutText(const Font* font, std::string_view text, const Rect& box,
                      const TextLayoutSettings& settings);
TextLayout LayoutText(const Font* font, const std::vector<TextSpan>& spans, const Rect& box,
                      const TextLayoutSettings& settings);
// The size the text needs: unwrapped when maxWidth is not positive.
Vec2 MeasureText(const Font* font, std::string_view text, float fontSize, float maxWidth = 0);
// The byte index (PlacedGlyph::index) of the glyph under a point; in the spaces between two
// glyphs, the one before them; none off the lines.
std::optional<size_t> LocateCharacter(const TextLayout& layout, Vec2 point);

std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
