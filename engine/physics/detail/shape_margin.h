#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

namespace engine::physics_detail {

// Bullet keeps a box's margin inside its extents; a thin box needs a thinner one.
inline void FitMargin(btBoxShape& box) {
    const btVector3& half = box.getHalfExtentsWithMargin();
    box.setMargin(std::min(box.getMargin(), half[half.minAxis()] * btScalar(0.5)));
}

}  // namespace engine::physics_detail
