#include "engine/ui/ui_draw_list.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/hierarchy_order.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {
struct Entry {
    int sortingOrder;
    HierarchyKey canvas;
    HierarchyKey element;
    UiDrawCommand command;
};
}  // namespace

TextLayout LayoutTextElement(const Text& text, const std::vector<TextSpan>& spans,
                             const Font* font) {
    const Canvas* canvas = Canvas::RootCanvasOf(text.Owner());
    const UIRect* rect = text.GetComponent<UIRect>();
    std::optional<Rect> area = rect ? rect->ScreenRect() : std::nullopt;
    if (!canvas || !area) return {};
    TextLayoutSettings settings;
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
        if (!(command.color.a > 0)) return;
        if (auto* image = dynamic_cast<const Image*>(graphic)) {
            if (area->size.x <= 0 || area->size.y <= 0) return;
            command.kind = UiDrawCommand::Kind::Image;
            command.sprite = image->Sprite();
            command.imageType = image->Type();
            command.fillMethod = image->FillMethod();
            command.fillAmount = image->Type() == ImageType::Filled ? image->FillAmount() : 1.0f;
            if (command.fillAmount <= 0) return;
        } else if (auto* text = dynamic_cast<const Text*>(graphic)) {
            if (text->GetText().empty()) return;
            command.kind = UiDrawCommand::Kind::Text;
            command.text = LayoutTextElement(*text, {{text->GetText(), {}, {}}}, font);
            if (command.text.glyphs.empty()) return;
        } else {
            return;
        }
        entries.push_back(
            {canvas->SortingOrder(), KeyOf(*canvas), KeyOf(*graphic), std::move(command)});
    });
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
