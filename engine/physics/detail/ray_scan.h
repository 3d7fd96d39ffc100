#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>

#include <vector>

#include "engine/physics/detail/query_callbacks.h"

namespace engine::physics_detail {

// Walks Bullet's broadphase along a ray and tests every accepted collider it passes: boxes,
// spheres and capsules exactly, anything else (triangle meshes) with Bullet's own ray test.
class RayScan : public btBroadphaseRayCallback {
public:
    RayScan(QueryFilter filter, const btVector3& from, const btVector3& direction, btScalar length,
            std::vector<RawHit>& hits);
    void Run(btBroadphaseInterface& broadphase);
    bool process(const btBroadphaseProxy* proxy) override;

private:
    void Test(Collider& collider, const btCollisionObject& object, const btCollisionShape& shape,
              const btTransform& pose);

    QueryFilter _filter;
    btVector3 _from, _direction;
    btScalar _length;
    std::vector<RawHit>& _hits;
};

}  // namespace engine::physics_detail
