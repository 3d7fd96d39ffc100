#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Font;
class World;

// One thing the interface draws, in screen pixels from the bottom-left corner.
struct UiDrawCommand {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    Rect rect;
    // The element's colour with its canvas groups' alpha applied.
    Color color;
    // Images: the sprite by name (empty: a plain rectangle) and how much of it shows.
    std::string sprite;
    ImageType imageType = ImageType::Simple;
    ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
    float fillAmount = 1.0f;
    // Texts: laid out in pixels inside the rectangle; spans with a colour of their own keep
    // the element's alpha.
    TextLayout text;
    // Drawn only inside this screen rectangle when set (a masked scroll view).
    std::optional<Rect> clip;
};

// The overlay interface of a frame in drawing order: canvases by sorting order (ties in hierarchy
// order), and in each the elements in hierarchy order, so later ones draw over earlier ones.
// Sizes come from each canvas's scale factor (its reference resolution against the screen).
// Elements that are fully transparent or have no area are left out.
struct UiDrawList {
    std::vector<UiDrawCommand> commands;
    // What the texts are laid out with; null when no font is installed.
    Font* font = nullptr;
};

// Gathers the active and enabled images and texts of the world's overlay canvases.
UiDrawList GatherUiDrawList(const World& world, Font* font);

class Text;
// A text element laid out in screen pixels as the draw list lays it out (its rectangle, its size
// on its canvas, its alignment), from spans of its text; empty off an overlay canvas. With
// LocateCharacter it finds the character under a touch.
TextLayout LayoutTextElement(const Text& text, const std::vector<TextSpan>& spans,
                             const Font* font);

}  // namespace engine
