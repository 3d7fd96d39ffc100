/*
 * Computes rectangles on demand by climbing the parents: CanvasRect calls ParentRect, which calls
 * the parent's CanvasRect, until a root overlay canvas or a parent without a UIRect ends the
 * climb. No result is stored here, so a changed anchor counts at the next call.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

Rect UIRect::ParentRect() const {
    if (const SceneObject* parent = Owner().Parent())
        if (const UIRect* rect = parent->GetComponent<UIRect>()) return rect->CanvasRect();
    if (const Canvas* canvas = Canvas::RootCanvasOf(Owner())) return canvas->Area();
    return {};
}

Rect UIRect::CanvasRect() const {
    if (const Canvas* own = GetComponent<Canvas>();
        own && own->IsRootCanvas() && own->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay)
        return own->Area();
    Rect parent = ParentRect();
    Vec2 anchorMin = parent.min + parent.size * _anchorMin;
    Vec2 anchorMax = parent.min + parent.size * _anchorMax;
    // Across a parent spanning 0 to 200, anchors 0.25 and 0.75 span 50 to 150; delta -20 gives
    // size 80, and a centred pivot at 100 puts the left edge at 60.
    Vec2 size = anchorMax - anchorMin + _sizeDelta;
    Vec2 pivot = anchorMin + (anchorMax - anchorMin) * _pivot + _anchoredPosition;
    return {pivot - size * _pivot, size};
}

std::optional<Rect> UIRect::ScreenRect() const {
    const Canvas* canvas = Canvas::RootCanvasOf(Owner());
    if (!canvas || canvas->RenderMode() != CanvasRenderMode::ScreenSpaceOverlay) return {};
    float scale = canvas->ScaleFactor();
    Rect r = CanvasRect();
    return Rect{r.min * scale, r.size * scale};
}

}  // namespace engine
