/*
 * Answers ray, sphere-cast and overlap queries against the Bullet world. Rays walk the broad phase
 * through RayScan, sphere casts use Bullet's convex sweep after an overlap test at the start, and
 * overlaps share one helper that tests a temporary object. Raw hits are then reduced to one per
 * collider and ordered by distance and instance id, or by id alone for overlaps, so results do not
 * depend on the order in which Bullet finds them.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_world_impl.h"
#include "engine/physics/detail/query_callbacks.h"
#include "engine/physics/detail/ray_scan.h"
#include "engine/physics/detail/shape_margin.h"
#include "engine/physics/physics_world.h"

namespace engine {

using namespace physics_detail;

namespace {

QueryFilter FilterOf(LayerMask mask, QueryTriggers triggers) {
    return {mask, triggers == QueryTriggers::Collide};
}

bool ByDistanceThenId(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->InstanceId() < b.collider->InstanceId();
}

// Nearest hit of each collider, nearest first.
void SortHits(std::vector<RaycastHit>& hits) {
    // Groups by collider with its nearest hit in front, which is the one std::unique keeps. Hits A
    // at 5, B at 3 and A at 2 become A 2, A 5, B 3, then A 2, B 3.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.collider != b.collider) return a.collider->InstanceId() < b.collider->InstanceId();
        return a.distance < b.distance;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](auto& a, auto& b) { return a.collider == b.collider; }),
               hits.end());
    std::sort(hits.begin(), hits.end(), ByDistanceThenId);
}

// Sorting puts duplicates side by side for std::unique, and SphereCastAll's binary search needs
// this id order.
void SortColliders(std::vector<Collider*>& colliders) {
    std::sort(colliders.begin(), colliders.end(),
              [](Collider* a, Collider* b) { return a->InstanceId() < b->InstanceId(); });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

// A negative distance becomes 0, which callers treat as no ray, and infinity becomes
// kMaxCastDistance.
float Reach(float maxDistance) {
    return std::clamp(maxDistance, 0.0f, kMaxCastDistance);
}

size_t Overlap(btCollisionWorld& world, btCollisionShape& shape, const btTransform& pose,
               std::vector<Collider*>& colliders, LayerMask mask, QueryTriggers triggers) {
    colliders.clear();
    // Lives only for this call and is never added to the world; it borrows the caller's shape.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    OverlapQuery(world, query, FilterOf(mask, triggers), colliders).Run();
    SortColliders(colliders);
    return colliders.size();
}

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, QueryTriggers triggers) {
    // With a unit direction, distances are world units: (0, 0, 10) with maxDistance 5 reaches 5,
    // not 50.
    Vec3 dir = SafeNormalize(direction);
    float reach = Reach(maxDistance);
    if (dir == Vec3(0) || reach <= 0) return false;
    std::vector<RawHit> raw;
    RayScan(FilterOf(mask, triggers), ToBt(origin), ToBt(dir), reach, raw).Run(_impl->broadphase);
    // One pass for the minimum is enough here, with the same tie rule as ByDistanceThenId.
    auto best = std::min_element(raw.begin(), raw.end(), [](const RawHit& a, const RawHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->InstanceId() < b.collider->InstanceId();
    });
    if (best == raw.end()) return false;
    hit = {best->collider, origin + dir * best->distance, ToVec3(best->normal), best->distance};
    return true;
}

size_t PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit>& hits,
                                float maxDistance, LayerMask mask, QueryTriggers triggers) {
    hits.clear();
    Vec3 dir = SafeNormalize(direction);
    float reach = Reach(maxDistance);
    if (dir == Vec3(0) || reach <= 0) return 0;
    std::vector<RawHit> raw;
    RayScan(FilterOf(mask, triggers), ToBt(origin), ToBt(dir), reach, raw).Run(_impl->broadphase);
    for (const RawHit& r : raw)
        hits.push_back({r.collider, origin + dir * r.distance, ToVec3(r.normal), r.distance});
    SortHits(hits);
    return hits.size();
}

size_t PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                   std::vector<RaycastHit>& hits, float maxDistance, LayerMask mask,
                                   QueryTriggers triggers) {
    hits.clear();
    Vec3 dir = SafeNormalize(direction);
    if (dir == Vec3(0)) return 0;
    radius = std::max(radius, kMinExtent);

    std::vector<Collider*> already;
    // The overlap test gives colliders at the start a defined hit at distance 0; it runs even when
    // the reach is 0.
    OverlapSphere(origin, radius, already, mask, triggers);
    for (Collider* c : already) hits.push_back({c, origin, -dir, 0.0f});

    float reach = Reach(maxDistance);
    if (reach > 0) {
        std::vector<RawHit> raw;
        SweepHitCollector collector(FilterOf(mask, triggers), reach, raw);
        btSphereShape sphere(radius);
        btTransform from(btQuaternion::getIdentity(), ToBt(origin));
        btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * reach));
        _impl->world.convexSweepTest(&sphere, from, to, collector);
        for (const RawHit& r : raw) {
            // Colliders already reported at distance 0 are skipped. A sweep hit at 0 for one of
            // them would tie with that entry, and SortHits could then keep either.
            if (std::binary_search(
                    already.begin(), already.end(), r.collider,
                    [](Collider* a, Collider* b) { return a->InstanceId() < b->InstanceId(); }))
                continue;
            Vec3 normal = ToVec3(r.normal);
            // Steps from the sphere's centre at impact to its surface: radius 0.5 moving along +x
            // towards a wall at x = 5 stops at distance 4.5 with normal (-1, 0, 0), so the point
            // is at 4.5 + 0.5 = 5.
            hits.push_back(
                {r.collider, origin + dir * r.distance - normal * radius, normal, r.distance});
        }
    }
    SortHits(hits);
    return hits.size();
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    if (SphereCastAll(origin, radius, direction, hits, maxDistance, mask, triggers) == 0)
        return false;
    hit = hits.front();
    return true;
}

size_t PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& colliders,
                                   LayerMask mask, QueryTriggers triggers) {
    btSphereShape sphere(std::max(radius, kMinExtent));
    return Overlap(_impl->world, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)),
                   colliders, mask, triggers);
}

size_t PhysicsWorld::OverlapCapsule(Vec3 point0, Vec3 point1, float radius,
                                    std::vector<Collider*>& colliders, LayerMask mask,
                                    QueryTriggers triggers) {
    btVector3 axis = ToBt(point1 - point0);
    btScalar length = axis.length();
    // Bullet's capsule stands along y, so it is turned onto the axis: (0, 0, 0) to (4, 0, 0) turns
    // y to x around the midpoint (2, 0, 0). Points no further apart than kMinExtent skip the
    // division by a near-zero length.
    btQuaternion turn = length > kMinExtent ? shortestArcQuat(btVector3(0, 1, 0), axis / length)
                                            : btQuaternion::getIdentity();
    // Bullet's height is the distance between cap centres, so `length` needs no radius added.
    btCapsuleShape capsule(std::max(radius, kMinExtent), length);
    return Overlap(_impl->world, capsule, btTransform(turn, ToBt((point0 + point1) * 0.5f)),
                   colliders, mask, triggers);
}

size_t PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                std::vector<Collider*>& colliders, LayerMask mask,
                                QueryTriggers triggers) {
    // Negative half extents count by size, and a flat side is thickened to kMinExtent.
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vec3(kMinExtent))));
    FitMargin(box);
    // Normalized because only a unit quaternion stands for a pure rotation.
    return Overlap(_impl->world, box, ToBt(center, glm::normalize(rotation)), colliders, mask,
                   triggers);
}

}  // namespace engine
