#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

#include "engine/physics/detail/overlap_scan.h"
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
    bool Accepts(const SimObject& object) const;
    bool Accepts(const btBroadphaseProxy* proxy) const;
    // Each collider of a compound.
    bool Accepts(const Collider& collider) const;
};

// A hit before it becomes a RaycastHit: distance along the cast, world normal.
struct RawHit {
    Collider* collider = nullptr;
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};
};

// Takes Bullet's ray hits on one known collider (a triangle mesh has one per triangle crossed).
class RayHitCollector : public btCollisionWorld::RayResultCallback {
public:
    RayHitCollector(Collider& collider, btScalar length, std::vector<RawHit>& hits)
        : _collider(collider), _length(length), _hits(hits) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override;

private:
    Collider& _collider;
    btScalar _length;
    std::vector<RawHit>& _hits;
};

// Collects every accepted hit of a swept shape.
class SweepHitCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepHitCollector(QueryFilter filter, btScalar length, std::vector<RawHit>& hits)
        : _filter(filter), _length(length), _hits(hits) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override;

private:
    QueryFilter _filter;
    btScalar _length;
    std::vector<RawHit>& _hits;
};

// Collects the accepted colliders a query shape overlaps, with repeats.
class OverlapQuery : public OverlapScan {
public:
    OverlapQuery(btCollisionWorld& world, const btCollisionObject& query, QueryFilter filter,
                 std::vector<Collider*>& colliders)
        : OverlapScan(world, query), _filter(filter), _colliders(colliders) {}

protected:
    bool Accepts(const SimObject& object) const override { return _filter.Accepts(object); }
    bool Accepts(const Collider& collider) const override { return _filter.Accepts(collider); }
    void Found(Collider& collider) override { _colliders.push_back(&collider); }

private:
    QueryFilter _filter;
    std::vector<Collider*>& _colliders;
};

}  // namespace engine::physics_detail
