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
    // Drawn only inside this screen rectangle when set: the masks above the element.
    std::optional<Rect> clip;
};

// The overlay interface of a frame in drawing order: canvases by sorting order (ties in hierarchy
// order), and in each the elements in hierarchy order, so later ones draw over earlier ones.
// Sizes come from each canvas's scale factor (its reference resolution against the screen).
// Texts are rich texts (colours and inline sprites); masks clip what lies below them. Elements that
// are fully transparent, have no area or lie wholly outside their masks are left out.
struct UiDrawList {
    std::vector<UiDrawCommand> commands;
    // What the texts are laid out with; null when no font is installed.
    Font* font = nullptr;
};

// Gathers the active and enabled images and texts of the world's overlay canvases.
UiDrawList GatherUiDrawList(const World& world, Font* font);

class Text;
struct RichText;
// A text element laid out in screen pixels as the draw list lays it out (its rectangle, its size
// on its canvas, its alignment), from spans of its text; empty off an overlay canvas. With
// LocateCharacter it finds the character under a touch.
TextLayout LayoutTextElement(const Text& text, const std::vector<TextSpan>& spans,
                             const Font* font);
// The spans of a rich text's runs: their colours and inline sprites, the tags gone.
std::vector<TextSpan> SpansOf(const RichText& rich);
// Lets rich-text links be found under a touch by this layout and the default font rather than by
// an estimate; without the font the estimate stays.
void InstallTextLocator();

}  // namespace engine
