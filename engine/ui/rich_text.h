#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Text;

// A stretch of a rich text with one look: plain characters, or one inline sprite.
struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the element's colour
    std::string sprite;          // a sprite run has no text
    std::string link;            // the target of the <link> it sits in
    size_t start = 0;            // where its characters begin in the plain text
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// A rich text split into runs. The tags: <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name
// (white, black, red, green, blue, yellow, orange, purple, grey) up to </color>, nesting;
// <sprite=N> or <sprite name="N"> for one inline sprite; <link="target"> (or <link=target>) up to
// </link>. Anything else in angle brackets, a tag that does not close with '>' or a </color>
// without its opening stays as written.
struct RichText {
    std::vector<TextRun> runs;
    std::string plain;  // the characters without the tags; a sprite counts as one character

    static RichText Parse(std::string_view source);
    // The link of the character at an index of the plain text; empty when none.
    std::string LinkAt(size_t index) const;
};

// Turns a screen point into the index of the plain-text character under it, for a text element.
// The text layout installs one that knows the font; until then an estimate serves: a fixed
// advance of 0.55 font sizes per character, lines of one font size broken at newlines and at the
// element's width, placed by the element's alignment.
using CharacterLocator = std::optional<size_t> (*)(const Text& text, const RichText& rich,
                                                   Vec2 screenPoint);
void SetCharacterLocator(CharacterLocator locator);

// The target of the link under a screen point in a text element; empty when there is none.
std::string FindLinkAt(const Text& text, Vec2 screenPoint);

}  // namespace engine
