#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/field.h"
#include "engine/ui/rect.h"

namespace engine {

// The layout rectangle of an interface element, in interface units. Its anchors are fractions of
// the parent rectangle (the parent object's UIRect, else the canvas area); the pivot is a fraction
// of its own rectangle. With both anchors at one point the size is the size delta and the pivot
// sits at the anchored position from that point; stretched anchors add the size delta to the
// stretched span. The UIRect of a root overlay canvas always spans the canvas area. The object's
// transform does not move the rectangle: move the anchored position instead.
class UIRect final : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor) { _anchorMin = anchor; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor) { _anchorMax = anchor; }
    void SetAnchors(Vec2 min, Vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { _sizeDelta = size; }

    // In the canvas's interface units: from the bottom-left corner of an overlay canvas, around
    // the origin of a world-space canvas.
    Rect CanvasRect() const;
    // In pixels from the screen's bottom-left corner; none unless under an overlay canvas.
    std::optional<Rect> ScreenRect() const;

    template <class V>
    void Visit(V& v) {
        v("_anchorMin", _anchorMin);
        v("_anchorMax", _anchorMax);
        v("_pivot", _pivot);
        v("_anchoredPosition", _anchoredPosition, kPresentation);  // slid by frames
        v("_sizeDelta", _sizeDelta);
    }

private:
    Rect ParentRect() const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
};

}  // namespace engine
