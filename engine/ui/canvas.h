#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/enum_names.h"
#include "engine/ui/rect.h"

namespace engine {

class SceneObject;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };
constexpr std::array<EnumName<CanvasRenderMode>, 2> EnumNames(CanvasRenderMode) {
    return {{{CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
             {CanvasRenderMode::WorldSpace, "WorldSpace"}}};
}

// The root of an interface tree. Elements are laid out in interface units; an overlay canvas
// spans the screen and maps units to pixels by its scale factor, a world-space canvas lays its
// elements out in its object's XY plane around the object's origin. A canvas inside another takes
// its mode, scale and sorting from the outermost one.
class Canvas final : public Component {
public:
    CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; }
    // With a reference resolution (both sides positive) an overlay canvas scales so that the
    // layout made for it fits the screen: by the width ratio at match 0, by the height ratio at 1,
    // blended geometrically between. Without one the scale factor is used as set.
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    void SetScaleFactor(float scale) { _scaleFactor = scale; }
    // Pixels per interface unit.
    float ScaleFactor() const;
    // Overlay canvases draw in increasing order, over the scene.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool IsRootCanvas() const;
    // What its top-level elements are laid out in, in interface units: the whole screen for an
    // overlay canvas, an empty rectangle at the origin for a world-space one.
    Rect Area() const;

    // The outermost canvas on the object or above it; null when there is none.
    static Canvas* RootCanvasOf(const SceneObject& object);

    template <class V>
    void Visit(V& v) {
        v("_renderMode", _renderMode);
        v("_referenceResolution", _referenceResolution);
        v("_matchWidthOrHeight", _matchWidthOrHeight);
        v("_scaleFactor", _scaleFactor);
        v("_sortingOrder", _sortingOrder);
    }

private:
    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Vec2 _referenceResolution{0};
    float _matchWidthOrHeight = 0.0f;
    float _scaleFactor = 1.0f;
    int _sortingOrder = 0;
};

}  // namespace engine
