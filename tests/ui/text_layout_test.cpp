/*
 * Checks how text becomes placed glyphs, from UTF-8 decoding and font metrics through wrapping and
 * alignment to finding the character under a point. The tests share the default font and measure
 * their box widths with it, so line breaks are expected relative to the font's own advances.
 * Layout results are lines that refer to ranges of one glyph list, and y points up, so later lines
 * have lower baselines.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::Default();
        // Skipping in SetUp keeps the test body from running, so the tests can use the font
        // without checking it.
        if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
    }

    // The glyphs of a line as text.
    std::string LineText(const TextLayout& layout, size_t line) const {
        std::string s;
        const TextLine& l = layout.lines[line];
        // A line holds no glyphs itself, only a start and a count into the layout's shared list.
        // The cast to char makes this fit for ASCII text only.
        for (size_t i = 0; i < l.glyphCount; ++i)
            s += static_cast<char>(layout.glyphs[l.firstGlyph + i].codepoint);
        return s;
    }

    float Width(const std::string& text, float size) const {
        return MeasureText(font, text, size).x;
    }

    Font* font = nullptr;
};

TEST_F(TextLayoutTest, FontMetricsAreInLines) {
    // Metrics are fractions of the font size, measured from the baseline: ascent is above it and
    // positive, descent below it and negative, and together they fit in one line.
    EXPECT_GT(font->Ascent(), 0.5f);
    EXPECT_LT(font->Descent(), 0.0f);
    EXPECT_LE(font->Ascent() - font->Descent(), 1.0f + 1e-5f);
    EXPECT_GT(font->GlyphMetrics(U'W').advance, font->GlyphMetrics(U'i').advance);
    EXPECT_TRUE(font->HasGlyph(U'é'));
    EXPECT_FALSE(font->HasGlyph(0x10FFFD));
    // Scaling: twice the size, twice the width.
    EXPECT_NEAR(Width("Hello", 20), 2 * Width("Hello", 10), 1e-3f);
    // A distance field lands in the atlas with a quad around the glyph.
    const Font::AtlasGlyph& a = font->Glyph(U'A');
    EXPECT_GT(a.size.x, 0);
    EXPECT_GT(a.uvMax.x, a.uvMin.x);
    EXPECT_GT(font->AtlasVersion(), 0u);
    // A space has an advance but nothing to draw, so its quad is empty.
    EXPECT_EQ(font->Glyph(U' ').size, Vec2(0));
}

TEST_F(TextLayoutTest, LinesWrapAtSpacesAndLongWordsBreakBetweenLetters) {
    const float size = 20;
    // One unit of slack keeps rounding from pushing "two" to the next line, yet is far too little
    // for "three".
    float box = Width("one two", size) + 1;
    TextLayoutSettings settings;
    settings.fontSize = size;
    TextLayout layout = LayoutText(font, "one two three", Rect{{0, 0}, {box, 100}}, settings);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(LineText(layout, 0), "onetwo");  // spaces place nothing
    EXPECT_EQ(LineText(layout, 1), "three");
    EXPECT_FLOAT_EQ(layout.lines[1].baseline, layout.lines[0].baseline - size);
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, box);

    TextLayout word = LayoutText(font, "abcdefghijklmnop",
                                 Rect{{0, 0}, {Width("abcde", size) + 1, 100}}, settings);
    // Only a lower bound, since letters differ in width and the number that fits varies from line
    // to line.
    ASSERT_GE(word.lines.size(), 3u);
    EXPECT_EQ(LineText(word, 0), "abcde");
    // Breaking inside the word neither drops a letter nor adds a hyphen.
    EXPECT_EQ(word.glyphs.size(), 16u);

    // Trailing spaces and line breaks.
    TextLayout breaks = LayoutText(font, "a  \n\nb", Rect{{0, 0}, {500, 100}}, settings);
    // The two breaks in a row leave an empty line that still counts, and the spaces after "a" add
    // nothing to its line's width.
    ASSERT_EQ(breaks.lines.size(), 3u);
    EXPECT_EQ(breaks.lines[1].glyphCount, 0u);
    EXPECT_FLOAT_EQ(breaks.lines[0].width, Width("a", size));

    settings.wrap = false;
    EXPECT_EQ(LayoutText(font, "one two three", Rect{{0, 0}, {box, 100}}, settings).lines.size(),
              1u);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
    const float size = 10;
    const Rect box{{100, 50}, {200, 80}};
    const float width = Width("Hi", size);
    struct Case {
        TextAlignment alignment;
        float x;    // of the first pen
        float top;  // of the line
    };
    // The box spans 100..300 by 50..130. For the centred case the middle is (200, 90), so the line
    // of height 10 has its top at 95 and starts half the text's width left of 200.
    for (Case c : {Case{TextAlignment::UpperLeft, 100, 130},
                   Case{TextAlignment::MiddleCenter, 200 - width / 2, 90 + size / 2},
                   Case{TextAlignment::LowerRight, 300 - width, 50 + size}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        TextLayoutSettings settings;
        settings.fontSize = size;
        settings.alignment = c.alignment;
        TextLayout layout = LayoutText(font, "Hi", box, settings);
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_NEAR(layout.glyphs[0].pen.x, c.x, 1e-3f);
        // The baseline lies one ascent below the top of the line.
        EXPECT_NEAR(layout.lines[0].baseline, c.top - font->Ascent() * size, 1e-3f);
    }
}

TEST_F(TextLayoutTest, Utf8IsDecodedAndBrokenBytesReplaced) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9z"), (std::u32string{U'a', 0xE9, U'z'}));
    EXPECT_EQ(DecodeUtf8("\xE2\x82\xAC"), std::u32string{0x20AC});
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x99\x82"), std::u32string{0x1F642});
    // A rejected sequence gives one replacement for each of its bytes, so decoding goes on at the
    // very next byte. C0 AF would otherwise yield 0x2F, and ED A0 80 the surrogate 0xD800.
    EXPECT_EQ(DecodeUtf8("\xFF"), std::u32string{0xFFFD});
    EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string{0xFFFD});                            // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));              // over-long
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));  // surrogate
    // A glyph the font lacks is drawn as the replacement character.
    TextLayout layout = LayoutText(font, "\xF4\x8F\xBF\xBD", Rect{{0, 0}, {100, 20}}, {});
    // The four bytes are valid UTF-8 for U+10FFFD, so the replacement comes from the missing
    // glyph, not from decoding.
    ASSERT_EQ(layout.glyphs.size(), 1u);
    EXPECT_EQ(layout.glyphs[0].codepoint, 0xFFFDu);
    // Without a font the result is an empty layout.
    EXPECT_TRUE(LayoutText(nullptr, "text", Rect{{0, 0}, {100, 20}}, {}).glyphs.empty());
}

TEST_F(TextLayoutTest, SpansKeepTheirLooksAndSpritesTakeASquare) {
    const float size = 20;
    std::vector<TextSpan> spans{
        {"Hi ", {}, {}}, {"", {}, "Circle"}, {" y\xC3\xA9s", Color{1, 0, 0, 1}, {}}};
    TextLayoutSettings settings;
    settings.fontSize = size;
    TextLayout layout = LayoutText(font, spans, Rect{{0, 0}, {500, 40}}, settings);
    ASSERT_EQ(layout.glyphs.size(), 6u);  // H i sprite y é s
    // One style for each span; a glyph's span number is the index into this list.
    ASSERT_EQ(layout.styles.size(), 3u);
    EXPECT_EQ(layout.styles[1].sprite, "Circle");
    EXPECT_EQ(layout.styles[2].color, (Color{1, 0, 0, 1}));
    const PlacedGlyph& sprite = layout.glyphs[2];
    EXPECT_EQ(sprite.codepoint, kSpriteGlyph);
    EXPECT_EQ(sprite.span, 1u);
    EXPECT_FLOAT_EQ(sprite.advance, size);
    // Byte indices run through the spans; the sprite counts one.
    std::vector<size_t> indices;
    for (const PlacedGlyph& g : layout.glyphs) indices.push_back(g.index);
    // H is 0, i 1, the space 2, the sprite 3, the next space 4 and y 5. é takes bytes 6 and 7,
    // which puts s at 8; spaces use up an index without placing a glyph.
    EXPECT_EQ(indices, (std::vector<size_t>{0, 1, 3, 5, 6, 8}));
    EXPECT_EQ(layout.glyphs[5].span, 2u);
}

TEST_F(TextLayoutTest, PointsFindTheCharacterUnderThem) {
    const float size = 20;
    TextLayoutSettings settings;
    settings.fontSize = size;
    // Wide enough for the whole first line, so only the line break splits the text.
    float box = Width("ab cd", size) + 1;
    TextLayout layout = LayoutText(font, "ab cd\nef", Rect{{0, 0}, {box, 100}}, settings);
    ASSERT_EQ(layout.lines.size(), 2u);
    const PlacedGlyph& b = layout.glyphs[1];
    // A fifth of the font size above the baseline, well inside the line's height.
    float middle = layout.lines[0].baseline + size * 0.2f;
    EXPECT_EQ(LocateCharacter(layout, {b.pen.x + b.advance / 2, middle}), 1u);
    // In the space after "ab": the "b".
    EXPECT_EQ(LocateCharacter(layout, {b.pen.x + b.advance + 1, middle}), 1u);
    const PlacedGlyph& d = layout.glyphs[3];
    // Glyph 3 is "d" because the space has no glyph, but its index in the text is 4.
    EXPECT_EQ(LocateCharacter(layout, {d.pen.x + 1, middle}), 4u);
    // Past the last glyph of a line there is no character, unlike in a gap between words.
    EXPECT_EQ(LocateCharacter(layout, {d.pen.x + d.advance + 1, middle}), std::nullopt);
    // The line break is index 5, so "e" is 6.
    EXPECT_EQ(LocateCharacter(layout, {1, layout.lines[1].baseline + 2}), 6u);
    EXPECT_EQ(LocateCharacter(layout, {1, 200}), std::nullopt);
    EXPECT_EQ(LocateCharacter(layout, {-5, middle}), std::nullopt);
}

}  // namespace
