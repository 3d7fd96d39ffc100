#pragma once

#include "engine/core/math.h"

namespace engine {

// Result of a nearest-point query on the navigation mesh.
struct NavHit {
    bool hit = false;
    Vec3 position{0};
    float distance = 0;
};

}  // namespace engine
