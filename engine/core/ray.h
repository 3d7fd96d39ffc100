#pragma once

#include "engine/core/math.h"

namespace engine {

// A half line; direction is unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{kForward};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
