#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct stbtt_fontinfo;

namespace engine {

// A TrueType font read with stb_truetype. Metrics are in lines: a font size (a line height) of 1,
// so a text of size s multiplies them by s. Glyphs are rasterised on demand as signed distance
// fields into one single-channel atlas, which a GPU backend scales to any size.
class Font {
public:
    // Horizontal metrics of one glyph, in lines.
    struct Metrics {
        float advance = 0;
    };
    // Where a glyph's distance field lies in the atlas, and where its quad sits from the pen
    // position on the baseline, in lines (y up). Empty glyphs (spaces) have a zero size.
    struct AtlasGlyph {
        Vec2 uvMin{0}, uvMax{0};  // 0..1 from the atlas's first row
        Vec2 offset{0};           // bottom-left corner of the quad from the pen
        Vec2 size{0};
    };

    // DejaVu Sans from the system's font folders (the XDG data directories); null, reported once,
    // when it is not installed.
    static Font* Default();
    // Throws std::runtime_error when the file cannot be read or is no TrueType font.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Above and below the baseline (descent negative), and the gap between lines; ascent minus
    // descent plus the gap is 1.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    Metrics GlyphMetrics(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;
    bool HasGlyph(char32_t codepoint) const;

    const AtlasGlyph& Glyph(char32_t codepoint);
    // Square, AtlasSize() pixels a side, rows from the top; it grows as glyphs are added, and the
    // version changes whenever the pixels do.
    const std::vector<uint8_t>& AtlasPixels() const { return _atlas; }
    int AtlasSize() const { return _atlasSize; }
    uint64_t AtlasVersion() const { return _atlasVersion; }
    // Distance field values: 128 on the outline, one unit per this many of them.
    static constexpr int kSdfOnEdge = 128;

private:
    Font() = default;
    int GlyphIndex(char32_t codepoint) const;
    void Grow();

    std::vector<unsigned char> _file;
    std::unique_ptr<stbtt_fontinfo> _info;
    float _unitScale = 0;  // font units to lines
    float _ascent = 0, _descent = 0;

    std::map<char32_t, AtlasGlyph> _glyphs;
    std::vector<uint8_t> _atlas;
    int _atlasSize = 0;
    uint64_t _atlasVersion = 0;
    // Shelf packing: the current row's top, height and fill.
    int _rowY = 0, _rowHeight = 0, _rowX = 0;
};

}  // namespace engine
