#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"

namespace engine {

Graphic::~Graphic() = default;

Color Graphic::DrawColor() const {
    Color c = _color;
    c.a *= CanvasGroup::StateOf(Owner()).alpha;
    return c;
}

}  // namespace engine
