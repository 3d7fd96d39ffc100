#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

namespace engine::physics_detail {

// A sphere or a capsule standing upright (its axis along world Y): the shape of characters.
// Moved horizontally against upright boxes, spheres and capsules, contact reduces to circles
// in the ground plane, which are swept exactly; anything else goes to Bullet's general sweep.
struct UprightShape {
    btVector3 centre{0, 0, 0};
    btScalar radius = 0;
    btScalar halfLength = 0;  // half the distance between the cap centres; 0 for a sphere
    btScalar halfHeight = 0;  // boxes: the vertical half extent, with radius 0
    btVector3 axisX{1, 0, 0}, axisZ{0, 0, 1};  // boxes: the horizontal axes of the box
    btScalar halfX = 0, halfZ = 0;             // boxes: the horizontal half extents
    bool box = false;
};

// False unless the shape at the pose is an upright sphere, capsule or box.
bool AsUpright(const btCollisionShape& shape, const btTransform& pose, UprightShape& out);

enum class SweepOutcome { Hit, Miss };

// The first contact, within length, of the mover (a sphere or capsule) moved along the
// horizontal unit direction with the target. A mover that starts in contact hits at 0 when it
// moves into the target and misses when it moves away. The normal points from the target to the
// mover.
SweepOutcome SweepUpright(const UprightShape& mover, const btVector3& direction, btScalar length,
                          const UprightShape& target, btScalar& distance, btVector3& normal);

}  // namespace engine::physics_detail
