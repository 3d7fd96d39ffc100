#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

namespace engine::physics_detail {

enum class SphereOverlap { Overlaps, Apart, NotPrimitive };

// Closed-form test of a sphere against a box, sphere or capsule (touching counts): the common
// query shape against the common collider shapes, without an iterative solver.
SphereOverlap SphereVsPrimitive(const btVector3& centre, btScalar radius,
                                const btCollisionShape& shape, const btTransform& pose);

}  // namespace engine::physics_detail
