#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

namespace engine::physics_detail {

struct PrimitiveHit {
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};  // world space, unit length
};

enum class RayOutcome { Hit, Miss, NotPrimitive };

// Exact ray tests against boxes, spheres and capsules, much cheaper than Bullet's iterative
// convex casts. The ray starts at `from` and runs along the unit `direction` for up to `length`;
// like Bullet's own tests, a ray that starts inside a shape does not report it.
RayOutcome RayVsPrimitive(const btCollisionShape& shape, const btTransform& pose,
                          const btVector3& from, const btVector3& direction, btScalar length,
                          PrimitiveHit& hit);

}  // namespace engine::physics_detail
