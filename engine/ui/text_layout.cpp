/*
 * Turns UTF-8 spans into placed glyphs in stages: Decode fills one code point array, with the span
 * and byte index of each kept alongside, Breaker cuts it into line ranges by summed advances, and
 * LayoutText gives each range a baseline and its glyphs their pens. These arrays share one index,
 * so a code point may only be removed together with its entries. MeasureText runs the same layout
 * for its size, and LocateCharacter reads a finished layout from a point back to a byte index.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Breaks the text into lines of code point ranges.
struct Breaker {
    const std::u32string& text;
    const std::vector<float>& advances;  // per code point, kerning with the next included
    float maxWidth;                      // <= 0: no wrapping

    float Advance(size_t i) const { return advances[i]; }
    float Width(size_t begin, size_t end) const {
        float w = 0;
        for (size_t i = begin; i < end; ++i) w += Advance(i);
        return w;
    }

    std::vector<std::pair<size_t, size_t>> Lines() const {
        std::vector<std::pair<size_t, size_t>> lines;
        size_t start = 0;
        // With <= an empty text still gives one line, which LayoutText needs for its height, and a
        // final break gives an empty last line: "a\n" yields {0,1} and {2,2}.
        while (start <= text.size()) {
            size_t stop = text.find(U'\n', start);
            if (stop == std::u32string::npos) stop = text.size();
            Paragraph(start, stop, lines);
            start = stop + 1;
        }
        return lines;
    }

    // Fills lines greedily: i is the first code point not yet placed, and width is the room taken
    // from lineStart to i. With advances of 1 and maxWidth 5, "ab cd ef" keeps "ab cd" together,
    // as 2 + 1 + 2 just fits, and starts the next line at index 6.
    void Paragraph(size_t begin, size_t end, std::vector<std::pair<size_t, size_t>>& lines) const {
        if (maxWidth <= 0 || begin == end) {
            lines.push_back({begin, end});
            return;
        }
        size_t lineStart = begin;
        float width = 0;
        size_t i = begin;
        while (i < end) {
            // The next word and the spaces before it.
            size_t wordStart = i;
            while (wordStart < end && IsSpace(text[wordStart])) ++wordStart;
            if (wordStart == end) break;  // trailing spaces take no room
            size_t wordEnd = wordStart;
            while (wordEnd < end && !IsSpace(text[wordEnd])) ++wordEnd;
            float spaces = Width(i, wordStart);
            float word = Width(wordStart, wordEnd);
            if (width + spaces + word <= maxWidth) {
                width += spaces + word;
                i = wordEnd;
            } else if (lineStart != i) {
                // The spaces between i and wordStart go to neither line. The word is not placed
                // yet: the next pass measures it again on the empty line.
                lines.push_back({lineStart, i});
                lineStart = i = wordStart;
                width = 0;
            } else if (spaces > 0) {
                // Spaces opening a line never push its first word onto the next.
                lineStart = i = wordStart;
            } else {
                // A word too long for a line of its own breaks between its letters.
                size_t cut = wordStart;
                float w = 0;
                // The first letter is taken even if it alone is too wide, or the outer loop would
                // never advance. Six letters of width 1 at maxWidth 4 give a line of four, and the
                // other two go round again as a word.
                while (cut < wordEnd && (cut == wordStart || w + Advance(cut) <= maxWidth))
                    w += Advance(cut++);
                lines.push_back({lineStart, cut});
                lineStart = i = cut;
            }
        }
        lines.push_back({lineStart, end});
    }
};

}  // namespace

namespace {
// Decodes UTF-8, keeping where each code point starts.
void Decode(std::string_view s, std::u32string& out, std::vector<size_t>* starts) {
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The number of following bytes, from the lead byte's top bits: 110 means one, 1110 two,
        // 11110 three. Anything else, such as a stray following byte, gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (starts) starts->push_back(i);
        // Also catches a sequence cut off by the end of the text. Only one byte is used up, so
        // good text right after a bad byte is still read.
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For E2 82 AC it leaves 2, and the two
        // following bytes make that 0x82 and then 0x20AC.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        // Over-long forms, surrogates and values past the last code point are not text.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
}
}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    Decode(s, out, nullptr);
    return out;
}

TextLayout LayoutText(const Font* font, std::string_view utf8, const Rect& box,
                      const TextLayoutSettings& settings) {
    return LayoutText(font, std::vector<TextSpan>{{std::string(utf8), {}, {}}}, box, settings);
}

TextLayout LayoutText(const Font* font, const std::vector<TextSpan>& spans, const Rect& box,
                      const TextLayoutSettings& settings) {
    TextLayout layout;
    layout.fontSize = settings.fontSize;
    // Filled before the early return, so there is a style for each span even when no glyph is
    // placed.
    for (const TextSpan& span : spans) layout.styles.push_back({span.color, span.sprite});
    if (!font || settings.fontSize <= 0) return layout;
    const float size = settings.fontSize;
    layout.ascent = font->Ascent() * size;
    layout.descent = font->Descent() * size;

    // The code points of all spans, with their span and byte index.
    std::u32string text;
    std::vector<size_t> spanOf, indexOf;
    size_t bytes = 0;
    for (size_t s = 0; s < spans.size(); ++s) {
        if (!spans[s].sprite.empty()) {
            text.push_back(kSpriteGlyph);
            spanOf.push_back(s);
            indexOf.push_back(bytes++);
            continue;
        }
        std::vector<size_t> starts;
        size_t first = text.size();
        Decode(spans[s].text, text, &starts);
        for (size_t i = 0; i < starts.size(); ++i) {
            spanOf.push_back(s);
            indexOf.push_back(bytes + starts[i]);
        }
        // Carriage returns take no room and break nothing.
        for (size_t i = text.size(); i-- > first;)
            if (text[i] == U'\r') {
                // Going from the back keeps the positions still to be visited unchanged.
                text.erase(i, 1);
                spanOf.erase(spanOf.begin() + static_cast<std::ptrdiff_t>(i));
                indexOf.erase(indexOf.begin() + static_cast<std::ptrdiff_t>(i));
            }
        // Counts the removed carriage returns too, so that indices keep pointing into the spans'
        // original bytes.
        bytes += spans[s].text.size();
    }
    auto isSprite = [&](size_t i) {
        // The code point alone is not enough, since ordinary text may contain U+FFFC itself.
        return text[i] == kSpriteGlyph && !spans[spanOf[i]].sprite.empty();
    };
    std::vector<float> advances(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (isSprite(i)) {
            advances[i] = size;
            continue;
        }
        float a = font->GlyphMetrics(text[i]).advance;
        // Kerning is folded into the left glyph's advance; a sprite is never kerned on either
        // side.
        if (i + 1 < text.size() && !isSprite(i + 1)) a += font->Kerning(text[i], text[i + 1]);
        advances[i] = a * size;
    }
    // A width of 0 turns wrapping off in the breaker, so a box without width does not wrap either.
    Breaker breaker{text, advances, settings.wrap ? box.size.x : 0};
    auto ranges = breaker.Lines();

    const float lineHeight = size * settings.lineSpacing;
    int column = static_cast<int>(settings.alignment) % 3;  // left, centre, right
    int row = static_cast<int>(settings.alignment) / 3;     // upper, middle, lower
    // The last line counts as one font size, without extra spacing: size 10, spacing 1.5 and three
    // lines make 15 * 2 + 10 = 40. Centred in a box from 0 to 100, the top is then (100 + 40) / 2
    // = 70, with 30 free on both sides.
    float total = lineHeight * static_cast<float>(ranges.size() - 1) + size;
    float top = box.Max().y;
    if (row == 1) top = box.min.y + (box.size.y + total) * 0.5f;
    if (row == 2) top = box.min.y + total;

    for (size_t l = 0; l < ranges.size(); ++l) {
        auto [begin, end] = ranges[l];
        // Spaces at the end of a wrapped line take no room.
        size_t visibleEnd = end;
        while (visibleEnd > begin && IsSpace(text[visibleEnd - 1])) --visibleEnd;
        TextLine line;
        line.width = breaker.Width(begin, visibleEnd);
        line.baseline = top - layout.ascent - lineHeight * static_cast<float>(l);
        line.firstGlyph = layout.glyphs.size();
        float x = box.min.x;
        if (column == 1) x = box.min.x + (box.size.x - line.width) * 0.5f;
        if (column == 2) x = box.Max().x - line.width;
        for (size_t i = begin; i < visibleEnd; ++i) {
            char32_t c = text[i];
            if (!isSprite(i) && !font->HasGlyph(c)) c = kReplacement;
            if (!IsSpace(c))
                layout.glyphs.push_back(
                    {c, {x, line.baseline}, advances[i], spanOf[i], indexOf[i]});
            x += advances[i];
        }
        line.glyphCount = layout.glyphs.size() - line.firstGlyph;
        layout.size.x = std::max(layout.size.x, line.width);
        layout.lines.push_back(line);
    }
    layout.size.y = total;
    return layout;
}

Vec2 MeasureText(const Font* font, std::string_view text, float fontSize, float maxWidth) {
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    settings.wrap = maxWidth > 0;
    return LayoutText(font, text, Rect{{0, 0}, {maxWidth, 0}}, settings).size;
}

std::optional<size_t> LocateCharacter(const TextLayout& layout, Vec2 point) {
    for (const TextLine& line : layout.lines) {
        // A line owns the band from its top (the ascent) down to the next line's top.
        float top = line.baseline + layout.ascent;
        // The band is one font size high whatever the line spacing. Both ends are included, so
        // where two bands touch the earlier line wins.
        if (point.y > top || point.y < top - layout.fontSize) continue;
        if (line.glyphCount == 0) return std::nullopt;
        const PlacedGlyph& first = layout.glyphs[line.firstGlyph];
        const PlacedGlyph& last = layout.glyphs[line.firstGlyph + line.glyphCount - 1];
        if (point.x < first.pen.x || point.x >= last.pen.x + last.advance) return std::nullopt;
        // The glyph under the point, or in a gap (spaces) the one before it.
        const PlacedGlyph* under = &first;
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i)
            if (layout.glyphs[i].pen.x <= point.x) under = &layout.glyphs[i];
        return under->index;
    }
    return std::nullopt;
}

}  // namespace engine
