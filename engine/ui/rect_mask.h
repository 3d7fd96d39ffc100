#pragma once

#include "engine/core/component.h"

namespace engine {

class SceneObject;

// Clips its object's subtree to its rectangle (a scroll view's viewport): what lies outside is
// neither drawn nor touched.
class RectMask final : public Component {
public:
    // Whether a screen point is inside every enabled mask on the object and above it.
    static bool Reaches(const SceneObject& object, float x, float y);

    template <class V>
    void Visit(V&) {}
};

}  // namespace engine
