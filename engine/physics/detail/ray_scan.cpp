/*
 * Casts a ray through the broadphase and appends what it strikes to the caller's vector, which is
 * held by reference and must outlive the scan. The constructor fills the base class fields that
 * Bullet's tree walk reads, so they are ready before Run starts it. Bullet then calls process for
 * the objects it reaches, and process hands Test one accepted collider at a time, with its own
 * shape and world pose. Hits are not sorted by distance here.
 */
#include "engine/physics/detail/ray_scan.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/detail/ray_primitives.h"
#include "engine/physics/detail/sim_state.h"

namespace engine::physics_detail {

RayScan::RayScan(QueryFilter filter, const btVector3& from, const btVector3& direction,
                 btScalar length, std::vector<RawHit>& hits)
    : _filter(filter), _from(from), _direction(direction), _length(length), _hits(hits) {
    // What the broadphase's tree walk reads.
    for (int i = 0; i < 3; ++i) {
        // A zero component gets a huge inverse instead of a division by zero: direction (0, -1, 0)
        // gives an inverse of -1 and a sign of 1 for Y, and BT_LARGE_FLOAT with sign 0 for X and
        // Z.
        m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // The limit is a distance only if direction has unit length, as the end point _from +
    // _direction * _length also assumes.
    m_lambda_max = length;
}

void RayScan::Run(btBroadphaseInterface& broadphase) {
    broadphase.rayTest(_from, _from + _direction * _length, *this);
}

bool RayScan::process(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const SimObject* sim = SimOf(object);
    if (!sim || !_filter.Accepts(*sim)) return true;
    const btCollisionShape& shape = *object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (shape.isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            // The same index picks the collider and the child shape, so the collider list must
            // stay in child order.
            Collider* part = sim->colliders[static_cast<size_t>(i)];
            if (_filter.Accepts(*part))
                Test(*part, *object, *compound.getChildShape(i),
                     pose * compound.getChildTransform(i));
        }
    } else if (_filter.Accepts(*sim->colliders[0])) {
        Test(*sim->colliders[0], *object, shape, pose);
    }
    // The walk goes on after a hit and m_lambda_max is not shortened, so farther colliders are
    // still tested.
    return true;
}

void RayScan::Test(Collider& collider, const btCollisionObject& object,
                   const btCollisionShape& shape, const btTransform& pose) {
    PrimitiveHit hit;
    switch (RayVsPrimitive(shape, pose, _from, _direction, _length, hit)) {
        case RayOutcome::Hit:
            _hits.push_back({&collider, hit.distance, hit.normal});
            return;
        case RayOutcome::Miss:
            return;
        case RayOutcome::NotPrimitive: {
            RayHitCollector collector(collider, _length, _hits);
            btTransform from(btQuaternion::getIdentity(), _from);
            btTransform to(btQuaternion::getIdentity(), _from + _direction * _length);
            // The pose is passed separately because a compound's child does not sit at its
            // object's own transform.
            btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&object),
                                            &shape, pose, collector);
            return;
        }
    }
}

}  // namespace engine::physics_detail
