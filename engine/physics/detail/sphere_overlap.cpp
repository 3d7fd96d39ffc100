/*
 * Tests a sphere against a simple shape by reducing both to a point and a core: a point for a
 * sphere, a segment for a capsule, the solid box for a box. The radii are summed into one reach,
 * which is compared with the distance from the centre to the core.
 */
#include "engine/physics/detail/sphere_overlap.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace engine::physics_detail {

SphereOverlap SphereVsPrimitive(const btVector3& centre, btScalar radius,
                                const btCollisionShape& shape, const btTransform& pose) {
    btVector3 local = pose.invXform(centre);
    btVector3 nearest(0, 0, 0);  // the point of the shape's core nearest to the centre
    btScalar reach = radius;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            reach += static_cast<const btSphereShape&>(shape).getRadius();
            break;
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            // A centre inside the box is its own nearest point, so the distance is 0. With half
            // extents of 1, a centre at (3, 0.5, 0) gives (1, 0.5, 0), and a radius of 2 just
            // touches.
            for (int i = 0; i < 3; ++i) nearest[i] = std::clamp(local[i], -half[i], half[i]);
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            int axis = capsule.getUpAxis();
            btScalar half = capsule.getHalfHeight();
            // The half height leaves out the caps, which the capsule's radius adds to the reach.
            nearest[axis] = std::clamp(local[axis], -half, half);
            reach += capsule.getRadius();
            break;
        }
        default:
            return SphereOverlap::NotPrimitive;
    }
    return (local - nearest).length2() <= reach * reach ? SphereOverlap::Overlaps
                                                        : SphereOverlap::Apart;
}

}  // namespace engine::physics_detail
