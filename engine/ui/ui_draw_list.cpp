/*
 * Collects the visible images and texts of overlay canvases into commands in drawing order.
 * GatherUiDrawList walks the live components, drops those with nothing to show, lays out texts
 * through LayoutTextElement and attaches the clip from ClipOf. Each command travels with its sort
 * keys in an Entry until the order is settled. The character locator uses LayoutTextElement too,
 * so touches are tested against text placed by the same rules.
 */
#include "engine/ui/ui_draw_list.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/hierarchy_order.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {
// The overlap of every enabled mask's rectangle on the object and above it; none without masks.
// An empty overlap keeps a zero size.
std::optional<Rect> ClipOf(const SceneObject& object) {
    std::optional<Rect> clip;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const RectMask* mask = o->GetComponent<RectMask>();
        if (!mask || !mask->Enabled()) continue;
        const UIRect* rect = o->GetComponent<UIRect>();
        std::optional<Rect> area = rect ? rect->ScreenRect() : std::nullopt;
        if (!area) continue;
        if (!clip) {
            clip = area;
            continue;
        }
        Vec2 lo = glm::max(clip->min, area->min), hi = glm::min(clip->Max(), area->Max());
        // Masks that miss each other leave hi below lo, and the clamp turns that into a zero size:
        // spans 0 to 10 and 20 to 30 give lo 20, hi 10, size 0.
        clip = Rect{lo, glm::max(hi - lo, Vec2(0))};
    }
    return clip;
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

std::optional<size_t> LocateTextCharacter(const Text& text, const RichText& rich, Vec2 point) {
    return LocateCharacter(LayoutTextElement(text, SpansOf(rich), Font::Default()), point);
}

struct Entry {
    int sortingOrder;
    HierarchyKey canvas;
    HierarchyKey element;
    UiDrawCommand command;
};
}  // namespace

std::vector<TextSpan> SpansOf(const RichText& rich) {
    std::vector<TextSpan> spans;
    spans.reserve(rich.runs.size());
    for (const TextRun& run : rich.runs) spans.push_back({run.text, run.color, run.sprite});
    return spans;
}

void InstallTextLocator() {
    // The font is looked up here only to decide whether to install; the locator asks for the
    // default font again on each call.
    if (Font::Default()) SetCharacterLocator(&LocateTextCharacter);
}

TextLayout LayoutTextElement(const Text& text, const std::vector<TextSpan>& spans,
                             const Font* font) {
    const Canvas* canvas = Canvas::RootCanvasOf(text.Owner());
    const UIRect* rect = text.GetComponent<UIRect>();
    std::optional<Rect> area = rect ? rect->ScreenRect() : std::nullopt;
    if (!canvas || !area) return {};
    TextLayoutSettings settings;
    // The box is in screen pixels, so the font size must be scaled from interface units to match.
    settings.fontSize = text.FontSize() * canvas->ScaleFactor();
    settings.alignment = text.Alignment();
    return LayoutText(font, spans, *area, settings);
}

UiDrawList GatherUiDrawList(const World& world, Font* font) {
    std::vector<Entry> entries;
    world.ForEachLive([&](Component& c) {
        auto* graphic = dynamic_cast<Graphic*>(&c);
        if (!graphic) return;
        const Canvas* canvas = Canvas::RootCanvasOf(graphic->Owner());
        if (!canvas || !canvas->IsActiveAndEnabled() ||
            canvas->RenderMode() != CanvasRenderMode::ScreenSpaceOverlay)
            return;
        const UIRect* rect = graphic->GetComponent<UIRect>();
        if (!rect) return;
        std::optional<Rect> area = rect->ScreenRect();
        if (!area) return;
        UiDrawCommand command;
        command.rect = *area;
        command.color = graphic->DrawColor();
        // Written as a negated > so that a NaN alpha is dropped as well.
        if (!(command.color.a > 0)) return;
        if (auto* image = dynamic_cast<const Image*>(graphic)) {
            if (area->size.x <= 0 || area->size.y <= 0) return;
            command.kind = UiDrawCommand::Kind::Image;
            command.sprite = image->Sprite();
            command.imageType = image->Type();
            command.fillMethod = image->FillMethod();
            // Other image types count as full, so a leftover fill amount of 0 cannot hide them.
            command.fillAmount = image->Type() == ImageType::Filled ? image->FillAmount() : 1.0f;
            if (command.fillAmount <= 0) return;
        } else if (auto* text = dynamic_cast<const Text*>(graphic)) {
            if (text->GetText().empty()) return;
            command.kind = UiDrawCommand::Kind::Text;
            command.text =
                LayoutTextElement(*text, SpansOf(RichText::Parse(text->GetText())), font);
            // Happens for a text of spaces only, or when there is no font.
            if (command.text.glyphs.empty()) return;
        } else {
            return;
        }
        command.clip = ClipOf(graphic->Owner());
        // Only images are dropped here. A text may overflow its rectangle, so its glyphs can reach
        // into the mask even when the rectangle does not.
        if (command.clip && !Overlaps(*command.clip, command.rect) &&
            command.kind == UiDrawCommand::Kind::Image)
            return;
        entries.push_back(
            {canvas->SortingOrder(), KeyOf(*canvas), KeyOf(*graphic), std::move(command)});
    });
    // The canvas key comes before the element key, so canvases with equal sorting order are drawn
    // one after another and their elements never interleave.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.canvas != b.canvas) return a.canvas < b.canvas;
        return a.element < b.element;
    });
    UiDrawList list;
    list.font = font;
    list.commands.reserve(entries.size());
    for (Entry& e : entries) list.commands.push_back(std::move(e.command));
    return list;
}

}  // namespace engine
