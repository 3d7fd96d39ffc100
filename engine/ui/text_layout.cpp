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
    const Font& font;
    const std::u32string& text;
    float size;
    float maxWidth;  // <= 0: no wrapping

    float Advance(size_t i) const {
        float a = font.GlyphMetrics(text[i]).advance;
        if (i + 1 < text.size()) a += font.Kerning(text[i], text[i + 1]);
        return a * size;
    }
    float Width(size_t begin, size_t end) const {
        float w = 0;
        for (size_t i = begin; i < end; ++i) w += Advance(i);
        return w;
    }

    std::vector<std::pair<size_t, size_t>> Lines() const {
        std::vector<std::pair<size_t, size_t>> lines;
        size_t start = 0;
        while (start <= text.size()) {
            size_t stop = text.find(U'\n', start);
            if (stop == std::u32string::npos) stop = text.size();
            Paragraph(start, stop, lines);
            start = stop + 1;
        }
        return lines;
    }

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

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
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
    return out;
}

TextLayout LayoutText(const Font* font, std::string_view utf8, const Rect& box,
                      const TextLayoutSettings& settings) {
    TextLayout layout;
    layout.fontSize = settings.fontSize;
    if (!font || settings.fontSize <= 0) return layout;
    std::u32string text = DecodeUtf8(utf8);
    std::erase(text, U'\r');
    Breaker breaker{*font, text, settings.fontSize, settings.wrap ? box.size.x : 0};
    auto ranges = breaker.Lines();

    const float lineHeight = settings.fontSize * settings.lineSpacing;
    int column = static_cast<int>(settings.alignment) % 3;  // left, centre, right
    int row = static_cast<int>(settings.alignment) / 3;     // upper, middle, lower
    float total = lineHeight * static_cast<float>(ranges.size() - 1) + settings.fontSize;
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
        line.baseline =
            top - font->Ascent() * settings.fontSize - lineHeight * static_cast<float>(l);
        line.firstGlyph = layout.glyphs.size();
        float x = box.min.x;
        if (column == 1) x = box.min.x + (box.size.x - line.width) * 0.5f;
        if (column == 2) x = box.Max().x - line.width;
        for (size_t i = begin; i < visibleEnd; ++i) {
            char32_t c = text[i];
            if (!IsSpace(c))
                layout.glyphs.push_back({font->HasGlyph(c) ? c : kReplacement, {x, line.baseline}});
            x += breaker.Advance(i);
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

}  // namespace engine
