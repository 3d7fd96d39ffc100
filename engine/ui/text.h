/*
 * Holds a string, a line height and an alignment as plain data: the setters only store, and laying
 * out is left to code that reads the getters.
 */
#pragma once

#include <string>

#include "engine/render/text_alignment.h"
#include "engine/ui/graphic.h"

namespace engine {

// A plain text laid out in the element's rectangle.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    // Taken by value and moved in, so a temporary costs no copy.
    void SetText(std::string text) { _text = std::move(text); }
    // Line height in interface units.
    float FontSize() const { return _fontSize; }
    // Not checked here: LayoutText places no glyphs at a size of zero or below.
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

    template <class V>
    void Visit(V& v) {
        Graphic::Visit(v);
        v("_text", _text);
        v("_fontSize", _fontSize);
        v("_alignment", _alignment);
    }

private:
    std::string _text;
    float _fontSize = 14.0f;
    TextAlignment _alignment = TextAlignment::UpperLeft;
};

}  // namespace engine
