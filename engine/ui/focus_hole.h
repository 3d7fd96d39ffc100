#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// A full-screen overlay with a hole over one element: touches inside the hole reach the element,
// every other touch is swallowed. Four shade rectangles (its children, when set) are laid around
// the hole every frame so that the overlay dims all but the element; it draws nothing itself.
class FocusHole final : public Graphic {
public:
    UIRect* Target() const { return _target.Get(); }
    void SetTarget(UIRect* target) { _target = target; }
    float Padding() const { return _padding; }
    void SetPadding(float padding) { _padding = padding; }
    // The hole in screen pixels; none without a target on an overlay canvas.
    std::optional<Rect> Hole() const;

    bool AcceptsPoint(Vec2 screenPoint) const override;
    void LateUpdate() override { LayOutShades(); }
    void LayOutShades();

    template <class V>
    void Visit(V& v) {
        Graphic::Visit(v);
        v("_target", _target);
        v("_padding", _padding);
        v("_shadeTop", _shadeTop);
        v("_shadeBottom", _shadeBottom);
        v("_shadeLeft", _shadeLeft);
        v("_shadeRight", _shadeRight);
    }

private:
    Ref<UIRect> _target;
    float _padding = 0;
    Ref<UIRect> _shadeTop, _shadeBottom, _shadeLeft, _shadeRight;
};

}  // namespace engine
