#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

#include "engine/physics/layer_mask.h"

namespace engine {
class Collider;
}

namespace engine::physics_detail {

struct SimObject;

// What a query lets through: colliders on the layers of the mask, triggers when asked for.
struct QueryFilter {
    LayerMask mask = kAllLayers;
    bool triggers = true;

    // Whole collision objects, before any shape test.
    bool Accepts(const btBroadphaseProxy* proxy) const;
    // Each collider of a compound.
    bool Accepts(const Collider& collider) const;
};

// A hit as Bullet reports it, before it becomes a RaycastHit.
struct RawHit {
    Collider* collider = nullptr;
    btScalar fraction = 0;
    btVector3 normal{0, 0, 0};
};

// Collects every accepted hit along a ray. With `nearestOnly`, hits farther than the best so far
// are no longer looked for (near ties still are, so that the order by id can settle them).
class RayHitCollector : public btCollisionWorld::RayResultCallback {
public:
    RayHitCollector(QueryFilter filter, bool nearestOnly, std::vector<RawHit>& hits)
        : _filter(filter), _nearestOnly(nearestOnly), _hits(hits) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override;

private:
    QueryFilter _filter;
    bool _nearestOnly;
    std::vector<RawHit>& _hits;
};

// Collects every accepted hit of a swept shape.
class SweepHitCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepHitCollector(QueryFilter filter, std::vector<RawHit>& hits)
        : _filter(filter), _hits(hits) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override;

private:
    QueryFilter _filter;
    std::vector<RawHit>& _hits;
};

// Collects the accepted colliders that a query object overlaps (touching counts), with repeats.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(QueryFilter filter, const btCollisionObject& query,
                     std::vector<Collider*>& colliders)
        : _filter(filter), _query(query), _colliders(colliders) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0,
                             int part0, int index0, const btCollisionObjectWrapper* wrap1,
                             int part1, int index1) override;

private:
    QueryFilter _filter;
    const btCollisionObject& _query;
    std::vector<Collider*>& _colliders;
};

}  // namespace engine::physics_detail
