#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Base of interface elements that draw something in their object's UIRect.
class Graphic : public Component {
public:
    ~Graphic() override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Hit testing finds only raycast targets.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Its colour with the alpha of the canvas groups above it applied.
    Color DrawColor() const;

    // Whether a screen point lands on it, by default anywhere in its rectangle. Blockers and
    // overlays with holes answer for themselves.
    virtual bool AcceptsPoint(Vec2 screenPoint) const;

    template <class V>
    void Visit(V& v) {
        v("_color", _color);
        v("_raycastTarget", _raycastTarget);
    }

protected:
    Graphic() = default;

private:
    Color _color;
    bool _raycastTarget = true;
};

}  // namespace engine
