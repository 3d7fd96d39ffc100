#pragma once

#include "engine/core/math.h"

namespace engine {

// Result of a nearest-point query on the navigation mesh.
struct NavHit {
    bool Hit = false;
    Vec3 Position{0};
    float Distance = 0;
};

}  // namespace engine
