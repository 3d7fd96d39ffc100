#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine {
class Collider;
}

namespace engine::physics_detail {

struct SimObject;

// Finds the colliders that a convex query object overlaps (touching counts). A broadphase pass
// over the query's bounds, then for each accepted collider (each part of a compound on its own)
// a GJK distance test, which answers yes or no without the contact points a full contact test
// works out. Triangle meshes go through Bullet's contact algorithms.
class OverlapScan : public btBroadphaseAabbCallback {
public:
    OverlapScan(btCollisionWorld& world, const btCollisionObject& query);
    void Run();
    bool process(const btBroadphaseProxy* proxy) override;

protected:
    virtual bool Accepts(const SimObject& object) const = 0;
    virtual bool Accepts(const Collider& collider) const = 0;
    virtual void Found(Collider& collider) = 0;

private:
    bool Overlaps(const btCollisionObject& object, const btCollisionShape& shape,
                  const btTransform& pose) const;

    btCollisionWorld& _world;
    const btCollisionObject& _query;
    btVector3 _low, _high;  // the query's bounds
};

}  // namespace engine::physics_detail
