/*
 * Scrolls by shifting the content's anchored position. Every move, whether a drag, a distance or a
 * normalized position, becomes an offset from the start and goes through Place, which clamps it.
 * Nothing is stored: the offset is measured from the rectangles each time.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

const UIRect* ScrollRect::Viewport() const {
    if (const UIRect* v = _viewport.Get()) return v;
    return GetComponent<UIRect>();
}

Vec2 ScrollRect::Travel() const {
    const UIRect* content = _content.Get();
    const UIRect* viewport = Viewport();
    if (!content || !viewport) return Vec2(0);
    // Content 1000 high in a viewport 400 high can travel 600. Smaller content or a disabled axis
    // gives 0, so Place holds that axis at its start.
    Vec2 extra = content->CanvasRect().size - viewport->CanvasRect().size;
    return {_horizontal ? std::max(extra.x, 0.0f) : 0.0f,
            _vertical ? std::max(extra.y, 0.0f) : 0.0f};
}

// From the start (the content's top-left corner on the viewport's): how far the content has
// moved left (x) and up (y).
Vec2 ScrollRect::Offset() const {
    const UIRect* content = _content.Get();
    const UIRect* viewport = Viewport();
    if (!content || !viewport) return Vec2(0);
    Rect c = content->CanvasRect(), v = viewport->CanvasRect();
    return {v.min.x - c.min.x, c.Max().y - v.Max().y};
}

void ScrollRect::Place(Vec2 offset) {
    UIRect* content = _content.Get();
    if (!content) return;
    Vec2 travel = Travel();
    offset = {std::clamp(offset.x, 0.0f, travel.x), std::clamp(offset.y, 0.0f, travel.y)};
    Vec2 move = offset - Offset();
    // The offset counts leftward in x but upward in y, while positions grow right and up, so only
    // x changes sign.
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(-move.x, move.y));
}

Vec2 ScrollRect::NormalizedPosition() const {
    Vec2 travel = Travel(), offset = Offset();
    // An axis without travel would divide by zero.
    return {travel.x > 0 ? std::clamp(offset.x / travel.x, 0.0f, 1.0f) : 0.0f,
            travel.y > 0 ? std::clamp(offset.y / travel.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Place(glm::clamp(position, Vec2(0), Vec2(1)) * Travel());
}

void ScrollRect::ScrollBy(Vec2 delta) {
    // A finger moving right pulls the content right, back towards its start.
    Vec2 offset = Offset();
    Place({offset.x - (_horizontal ? delta.x : 0.0f), offset.y + (_vertical ? delta.y : 0.0f)});
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    const Canvas* canvas = Canvas::RootCanvasOf(Owner());
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // The drag is divided by the canvas scale to get interface units: at scale 2, a delta of 30
    // moves the content 15.
    ScrollBy(e.delta / (scale > 0 ? scale : 1.0f));
}

}  // namespace engine
