/*
 * Turns a TrueType file into metrics measured in lines and a growing atlas of distance fields.
 * Load parses the file and derives one scale from font units to lines, which the metric calls and
 * the rasteriser share. Glyph returns a stored entry or rasterises and packs a new one, calling
 * Grow when the shelves run out of room. Growth rewrites the stored coordinates, so copies taken
 * before it no longer match the atlas.
 */
#include "engine/ui/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {
// Distance fields are drawn at this many pixels per line and scale well to other sizes.
constexpr float kRasterLine = 40.0f;
// Leaves room for the field to fall off outside the outline: 4 pixels out it is 128 - 4 * 24 = 32,
// still above 0.
constexpr int kPadding = 4;
constexpr float kDistanceScale = 24.0f;  // field values per pixel of distance
constexpr int kFirstAtlasSize = 512;
constexpr int kMaxAtlasSize = 4096;

// The user's directory comes first, then the listed ones in order. Empty entries are dropped, so
// "/a::/b" gives /a and /b.
std::vector<std::filesystem::path> DataDirectories() {
    std::vector<std::filesystem::path> dirs;
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home) dirs.emplace_back(home);
    const char* list = std::getenv("XDG_DATA_DIRS");
    std::string all = list && *list ? list : "/usr/local/share:/usr/share";
    std::stringstream in(all);
    for (std::string dir; std::getline(in, dir, ':');)
        if (!dir.empty()) dirs.emplace_back(dir);
    return dirs;
}
}  // namespace

Font::~Font() = default;

Font* Font::Default() {
    // The search runs once, on the first call, and its result is kept even when null. A file that
    // fails to load is logged and the next directory is tried.
    static std::unique_ptr<Font> font = [] {
        for (const auto& dir : DataDirectories()) {
            auto file = dir / "fonts" / "truetype" / "dejavu" / "DejaVuSans.ttf";
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            try {
                return Load(file);
            } catch (const std::exception& e) {
                LogError("{}", e.what());
            }
        }
        LogWarning("No interface font: DejaVuSans.ttf is not in the system's font folders");
        return std::unique_ptr<Font>();
    }();
    return font.get();
}

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open the font " + file.string());
    std::unique_ptr<Font> font(new Font());
    font->_file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    font->_info = std::make_unique<stbtt_fontinfo>();
    // stb_truetype keeps this pointer instead of copying the data, so _file must stay unchanged
    // while _info is in use.
    const unsigned char* data = font->_file.data();
    int offset = font->_file.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(font->_info.get(), data, offset))
        throw std::runtime_error("Not a TrueType font: " + file.string());
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(font->_info.get(), &ascent, &descent, &gap);
    // Descent is negative, so subtracting it adds its depth. Ascent 1500, descent -500 and gap 0
    // make a line of 2000 units, or 0.75 and -0.25 in lines.
    int line = ascent - descent + gap;
    if (line <= 0) throw std::runtime_error("A font without line metrics: " + file.string());
    font->_unitScale = 1.0f / static_cast<float>(line);
    font->_ascent = static_cast<float>(ascent) * font->_unitScale;
    font->_descent = static_cast<float>(descent) * font->_unitScale;
    font->_atlasSize = kFirstAtlasSize;
    font->_atlas.assign(static_cast<size_t>(kFirstAtlasSize) * kFirstAtlasSize, 0);
    return font;
}

int Font::GlyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(_info.get(), static_cast<int>(codepoint));
}

bool Font::HasGlyph(char32_t codepoint) const {
    return GlyphIndex(codepoint) != 0;
}

Font::Metrics Font::GlyphMetrics(char32_t codepoint) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(_info.get(), GlyphIndex(codepoint), &advance, &bearing);
    return {static_cast<float>(advance) * _unitScale};
}

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(
               stbtt_GetGlyphKernAdvance(_info.get(), GlyphIndex(left), GlyphIndex(right))) *
           _unitScale;
}

void Font::Grow() {
    if (_atlasSize >= kMaxAtlasSize) throw std::runtime_error("The font atlas is full");
    int size = _atlasSize * 2;
    std::vector<uint8_t> bigger(static_cast<size_t>(size) * size, 0);
    // Rows are copied one by one because the row length changes. Pixels keep their column and row,
    // so the shelf position stays valid, but coordinates halve: pixel 256 was 0.5 of 512 and is
    // 0.25 of 1024.
    for (int y = 0; y < _atlasSize; ++y)
        std::copy_n(&_atlas[static_cast<size_t>(y) * _atlasSize], _atlasSize,
                    &bigger[static_cast<size_t>(y) * size]);
    float shrink = static_cast<float>(_atlasSize) / static_cast<float>(size);
    for (auto& [c, g] : _glyphs) {
        g.uvMin *= shrink;
        g.uvMax *= shrink;
    }
    _atlas.swap(bigger);
    _atlasSize = size;
    ++_atlasVersion;
}

const Font::AtlasGlyph& Font::Glyph(char32_t codepoint) {
    if (auto it = _glyphs.find(codepoint); it != _glyphs.end()) return it->second;
    float scale = kRasterLine * _unitScale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetGlyphSDF(_info.get(), scale, GlyphIndex(codepoint), kPadding,
                                           kSdfOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
    AtlasGlyph glyph;
    if (sdf && w > 0 && h > 0) {
        // The spare pixel keeps neighbours apart when the atlas is sampled with filtering. At
        // _rowX 490 in a 512 atlas, a glyph 30 wide needs 521 and starts a new shelf.
        if (_rowX + w + 1 > _atlasSize) {
            _rowY += _rowHeight + 1;
            _rowX = 0;
            _rowHeight = 0;
        }
        while (_rowY + h + 1 > _atlasSize || w + 1 > _atlasSize) Grow();
        for (int y = 0; y < h; ++y)
            std::copy_n(sdf + static_cast<size_t>(y) * w, w,
                        &_atlas[static_cast<size_t>(_rowY + y) * _atlasSize + _rowX]);
        // Read after any growth, so the coordinates are fractions of the final size.
        float size = static_cast<float>(_atlasSize);
        glyph.uvMin = Vec2(static_cast<float>(_rowX), static_cast<float>(_rowY)) / size;
        glyph.uvMax = Vec2(static_cast<float>(_rowX + w), static_cast<float>(_rowY + h)) / size;
        // The bitmap's rows go down from yoff below the baseline's top; the quad is y up.
        glyph.offset =
            Vec2(static_cast<float>(xoff), static_cast<float>(-(yoff + h))) / kRasterLine;
        glyph.size = Vec2(static_cast<float>(w), static_cast<float>(h)) / kRasterLine;
        _rowX += w + 1;
        _rowHeight = std::max(_rowHeight, h);
        ++_atlasVersion;
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    // Empty glyphs are stored too, so a space is rasterised only once. Map nodes do not move, so
    // the reference survives later insertions.
    return _glyphs.emplace(codepoint, glyph).first->second;
}

}  // namespace engine
