#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Graphic;

// The raycast targets of the current world's overlay canvases under a screen point (pixels from
// the bottom-left corner), topmost first: canvases by decreasing sorting order, and within one
// canvas the element drawn last (later in the hierarchy) first. A canvas group that does not
// block raycasts lets the point through to what lies below; an element outside a mask above it
// is not hit.
std::vector<Graphic*> HitTest(Vec2 screenPoint);

}  // namespace engine
