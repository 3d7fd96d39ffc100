/*
 * Computes a padded pixel rectangle around the target and uses it twice: to let touches through
 * and to place the four shades around it. Touches are tested in pixels, while the shades are laid
 * out in interface units, hence the division by the canvas scale.
 */
#include "engine/ui/focus_hole.h"

#include "engine/ui/canvas.h"

namespace engine {

std::optional<Rect> FocusHole::Hole() const {
    const UIRect* target = _target.Get();
    std::optional<Rect> area = target ? target->ScreenRect() : std::nullopt;
    if (!area) return {};
    const Canvas* canvas = Canvas::RootCanvasOf(Owner());
    // Padding is in interface units: 10 at scale 2 adds 20 pixels on each side, 40 to the width.
    float pad = _padding * (canvas ? canvas->ScaleFactor() : 1.0f);
    return Rect{area->min - Vec2(pad), area->size + Vec2(2 * pad)};
}

bool FocusHole::AcceptsPoint(Vec2 screenPoint) const {
    std::optional<Rect> hole = Hole();
    // True means the touch is swallowed, so without a hole the overlay takes all of them.
    return !hole || !hole->Contains(screenPoint);
}

namespace {
// Places a shade by its corners in the canvas (interface units from the bottom-left).
void Cover(UIRect* shade, Vec2 min, Vec2 max) {
    if (!shade) return;
    shade->SetAnchors({0, 0}, {0, 0});
    shade->SetPivot({0, 0});
    shade->SetAnchoredPosition(min);
    // A hole reaching past the screen edge would give a negative size; the shade there shrinks to
    // nothing instead.
    shade->SetSizeDelta(glm::max(max - min, Vec2(0)));
}
}  // namespace

void FocusHole::LayOutShades() {
    const Canvas* canvas = Canvas::RootCanvasOf(Owner());
    if (!canvas) return;
    Rect area = canvas->Area();
    float scale = canvas->ScaleFactor();
    std::optional<Rect> pixels = Hole();
    // Without a hole the top shade covers everything.
    Rect hole = pixels ? Rect{pixels->min / scale, pixels->size / scale}
                       : Rect{{area.min.x, area.min.y}, {0, 0}};
    Vec2 lo = hole.min, hi = hole.Max(), top = area.Max();
    if (!pixels) {
        Cover(_shadeTop.Get(), area.min, top);
        Cover(_shadeBottom.Get(), Vec2(0), Vec2(0));
        Cover(_shadeLeft.Get(), Vec2(0), Vec2(0));
        Cover(_shadeRight.Get(), Vec2(0), Vec2(0));
        return;
    }
    // Top and bottom span the full width, left and right just the hole's height, so the shades
    // meet without overlapping and no strip is dimmed twice.
    Cover(_shadeTop.Get(), {area.min.x, hi.y}, top);
    Cover(_shadeBottom.Get(), area.min, {top.x, lo.y});
    Cover(_shadeLeft.Get(), {area.min.x, lo.y}, {lo.x, hi.y});
    Cover(_shadeRight.Get(), {hi.x, lo.y}, {top.x, hi.y});
}

}  // namespace engine
