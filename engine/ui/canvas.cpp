/*
 * Works out how interface units map to screen pixels and which canvas heads a tree. Area divides
 * the screen by ScaleFactor, so 1920 pixels at scale 2 are 960 units.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/screen.h"

namespace engine {

float Canvas::ScaleFactor() const {
    bool scaled = _renderMode == CanvasRenderMode::ScreenSpaceOverlay &&
                  _referenceResolution.x > 0 && _referenceResolution.y > 0;
    if (!scaled) return _scaleFactor;
    // Blending the logarithms keeps a 2x-wide, 0.5x-tall screen at scale 1 for match 0.5.
    float byWidth = std::log2(static_cast<float>(Screen::Width()) / _referenceResolution.x);
    float byHeight = std::log2(static_cast<float>(Screen::Height()) / _referenceResolution.y);
    // Width ratio 2 and height ratio 1 at match 0.5 give 2^0.5, about 1.41.
    return std::exp2(Lerp(byWidth, byHeight, _matchWidthOrHeight));
}

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = Owner().Parent();
    // The search starts at the parent, as this canvas would otherwise find itself.
    return !parent || !RootCanvasOf(*parent);
}

Rect Canvas::Area() const {
    if (_renderMode == CanvasRenderMode::WorldSpace) return {};
    Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    return {Vec2(0), screen / ScaleFactor()};
}

Canvas* Canvas::RootCanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    // Goes on to the top without stopping at a match, so the last canvas found is the outermost.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace engine
