#include "engine/ui/tooltip.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

Vec2 PlaceBeside(Vec2 size, const Rect& anchor, const Rect& area, float gap) {
    Vec2 areaMax = area.Max();
    float x = anchor.Max().x + gap;
    if (x + size.x > areaMax.x) x = anchor.min.x - gap - size.x;
    float y = anchor.Max().y - size.y;
    // The top-left corner wins when the box cannot fit at all.
    x = std::max(std::min(x, areaMax.x - size.x), area.min.x);
    y = std::min(std::max(y, area.min.y), areaMax.y - size.y);
    return {x, y};
}

void Tooltip::ShowBeside(const UIRect& anchor) {
    UIRect* own = GetComponent<UIRect>();
    const Canvas* canvas = Canvas::RootCanvasOf(Owner());
    if (!own || !canvas) return;
    Owner().SetActive(true);
    Rect area = canvas->Area();
    Vec2 size = own->CanvasRect().size;
    Vec2 corner = PlaceBeside(size, anchor.CanvasRect(), area, _gap);
    // Pinned to the canvas's corner, so the parent's layout does not move it.
    Rect parent = own->CanvasRect();
    Vec2 shift = corner - parent.min;
    own->SetAnchoredPosition(own->AnchoredPosition() + shift);
}

void Tooltip::Hide() {
    Owner().SetActive(false);
}

}  // namespace engine
