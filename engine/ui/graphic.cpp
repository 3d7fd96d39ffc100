/*
 * Works out an element's effective colour and default hit area afresh on each call, from its
 * owner's canvas groups and rectangle; without a screen rectangle nothing is hit.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace engine {

Graphic::~Graphic() = default;

Color Graphic::DrawColor() const {
    Color c = _color;
    c.a *= CanvasGroup::StateOf(Owner()).alpha;
    return c;
}

bool Graphic::AcceptsPoint(Vec2 screenPoint) const {
    const UIRect* rect = GetComponent<UIRect>();
    if (!rect) return false;
    std::optional<Rect> area = rect->ScreenRect();
    return area && area->Contains(screenPoint);
}

}  // namespace engine
