/*
 * Splits tagged text into styled runs plus a plain string, and finds the link under a screen
 * point. Both halves meet in the plain-text index: the parser records where each run starts in the
 * plain string, a locator turns a point into such an index, and the run covering it gives the
 * link. The locator is a replaceable function pointer shared by all text elements, with a
 * fixed-width estimate as its default.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Gives no colour for anything it cannot read in full, which makes the caller leave the tag as
// text. Names match exactly, in lower case.
std::optional<Color> ParseColor(std::string_view value) {
    static const std::array<std::pair<std::string_view, Color>, 9> names{{
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    }};
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    for (auto& [name, color] : names)
        if (value == name) return color;
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9))
        return {};
    std::array<float, 4> c{1, 1, 1, 1};
    // Each step reads two hex digits after the '#'. "#FF8000" gives 255, 128 and 0, so 1, about
    // 0.502 and 0, and alpha keeps its initial 1.
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        int byte = 0;
        for (char ch : value.substr(1 + i, 2)) {
            int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
            if (digit < 0) return {};
            byte = byte * 16 + digit;
        }
        c[i / 2] = byte / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

std::string Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// Good for one Run, which moves the result out. Colours and links sit on separate stacks whose
// tops style the next run, so the two kinds of tag may overlap without nesting properly.
class Parser {
public:
    RichText Run(std::string_view s) {
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '<') {
                size_t close = s.find('>', i + 1);
                // A refused tag costs only its '<', which becomes text, and scanning resumes at
                // the next character. In "< <color=red>" the first bracket stays as written and
                // the real tag after it still works.
                if (close != std::string_view::npos && Tag(s.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(std::string_view(&s[i], 1));
            ++i;
        }
        return std::move(_out);
    }

private:
    // Takes a known tag (without its brackets); false leaves it as text.
    bool Tag(std::string_view tag) {
        if (tag == "/color") {
            if (_colors.empty()) return false;
            _colors.pop_back();
            // Closing the run makes the next character start a new one; otherwise it would join
            // the old run and keep the old look.
            _open = false;
            return true;
        }
        if (tag == "/link") {
            if (_links.empty()) return false;
            _links.pop_back();
            _open = false;
            return true;
        }
        if (tag.starts_with("color=")) {
            std::optional<Color> c = ParseColor(tag.substr(6));
            if (!c) return false;
            _colors.push_back(*c);
            _open = false;
            return true;
        }
        if (tag.starts_with("link=")) {
            _links.push_back(Unquote(tag.substr(5)));
            _open = false;
            return true;
        }
        std::string sprite;
        if (tag.starts_with("sprite="))
            sprite = Unquote(tag.substr(7));
        else if (tag.starts_with("sprite name="))
            sprite = Unquote(tag.substr(12));
        else
            return false;
        // Checked before anything is changed, so a sprite tag without a name stays in the text
        // whole.
        if (sprite.empty()) return false;
        TextRun run = Current();
        run.sprite = std::move(sprite);
        run.start = _out.plain.size();
        _out.runs.push_back(std::move(run));
        // A sprite holds one character's place, so indexes of the plain text still line up.
        _out.plain += ' ';
        _open = false;
        return true;
    }

    TextRun Current() const {
        TextRun run;
        if (!_colors.empty()) run.color = _colors.back();
        if (!_links.empty()) run.link = _links.back();
        return run;
    }

    // Opens a run only when a character needs it, so tags with nothing between them leave no empty
    // runs. "a<color=red>b" gives "a" starting at 0 and a red "b" starting at 1.
    void Append(std::string_view chars) {
        if (!_open) {
            TextRun run = Current();
            run.start = _out.plain.size();
            _out.runs.push_back(std::move(run));
            _open = true;
        }
        _out.runs.back().text += chars;
        _out.plain += chars;
    }

    RichText _out;
    std::vector<Color> _colors;
    std::vector<std::string> _links;
    bool _open = false;  // the last run takes more characters
};

// Lines as the estimate breaks them: at newlines and at the width. Each is (start, length).
std::vector<std::pair<size_t, size_t>> EstimateLines(const std::string& plain, size_t perLine) {
    // Needs a perLine of at least 1, or the index would never advance. With perLine 4,
    // "abcdefghij" breaks into (0,4), (4,4) and (8,2), without regard to words.
    std::vector<std::pair<size_t, size_t>> lines;
    size_t index = 0;
    // The equality lets an empty text, or one ending in a newline, still yield a last line of
    // length 0.
    while (index <= plain.size()) {
        size_t end = plain.find('\n', index);
        size_t len = (end == std::string::npos ? plain.size() : end) - index;
        if (len > perLine) {
            lines.emplace_back(index, perLine);
            index += perLine;
            continue;
        }
        lines.emplace_back(index, len);
        if (end == std::string::npos) break;
        index = end + 1;
    }
    return lines;
}

std::optional<size_t> EstimateCharacter(const Text& text, const RichText& rich, Vec2 point) {
    const UIRect* rect = text.GetComponent<UIRect>();
    std::optional<Rect> area = rect ? rect->ScreenRect() : std::nullopt;
    const Canvas* canvas = Canvas::RootCanvasOf(text.Owner());
    if (!area || !canvas || !area->Contains(point)) return {};
    // The canvas scale brings the font size into the screen units of the rectangle and the point.
    // Size 20 at scale 2 gives lines of 40 and an advance of 22, so a width of 230 holds 10
    // characters.
    float line = text.FontSize() * canvas->ScaleFactor(), advance = 0.55f * line;
    if (line <= 0) return {};
    size_t perLine = std::max<size_t>(1, size_t(area->size.x / advance));
    auto lines = EstimateLines(rich.plain, perLine);
    // Where the block and each line sit, by the alignment: columns of three, rows of three.
    int align = static_cast<int>(text.Alignment());
    float height = float(lines.size()) * line;
    float top = area->Max().y;
    // The quotient picks the row and the remainder the column, so this relies on the enum's
    // numeric order: 4 is the middle row and the middle column.
    if (align / 3 == 1) top -= (area->size.y - height) / 2;
    if (align / 3 == 2) top -= area->size.y - height;
    float fromTop = top - point.y;
    // Tested before the cast, since a small negative such as -0.5 would truncate to row 0 and
    // count as a hit.
    if (fromTop < 0) return {};
    size_t row = size_t(fromTop / line);
    if (row >= lines.size()) return {};
    auto [start, length] = lines[row];
    float width = float(length) * advance;
    float left = area->min.x;
    if (align % 3 == 1) left += (area->size.x - width) / 2;
    if (align % 3 == 2) left += area->size.x - width;
    float fromLeft = point.x - left;
    if (fromLeft < 0) return {};
    size_t col = size_t(fromLeft / advance);
    // Space to the right of a short line hits nothing, and neither does the newline that ends it.
    if (col >= length) return {};
    // With lines (0,4) and (4,4), row 1 and column 2 give index 6.
    return start + col;
}

// Never null, since the setter puts the estimate back when given null; FindLinkAt calls it
// unchecked.
CharacterLocator g_locator = &EstimateCharacter;

}  // namespace

RichText RichText::Parse(std::string_view source) {
    return Parser().Run(source);
}

std::string RichText::LinkAt(size_t index) const {
    for (const TextRun& run : runs) {
        // A sprite run has empty text but takes one place in the plain string, so its length is 1
        // here and a sprite inside a link can be hit.
        size_t length = run.sprite.empty() ? run.text.size() : 1;
        if (index >= run.start && index < run.start + length) return run.link;
    }
    return {};
}

void SetCharacterLocator(CharacterLocator locator) {
    g_locator = locator ? locator : &EstimateCharacter;
}

std::string FindLinkAt(const Text& text, Vec2 screenPoint) {
    // Parsed afresh on each call, so the index and the runs it is looked up in come from the same
    // text.
    RichText rich = RichText::Parse(text.GetText());
    std::optional<size_t> index = g_locator(text, rich, screenPoint);
    return index ? rich.LinkAt(*index) : std::string();
}

}  // namespace engine
