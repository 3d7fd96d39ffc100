/*
 * Decides what a world query may report and turns Bullet's ray and sweep hits into RawHit entries.
 * Whole objects are filtered first, then the single collider that a sweep hit. The collectors
 * append to the caller's list in the order Bullet reports, so it is not sorted by distance.
 */
#include "engine/physics/detail/query_callbacks.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/sim_state.h"

namespace engine::physics_detail {
namespace {

btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorld) {
    btVector3 n = inWorld ? normal : object->getWorldTransform().getBasis() * normal;
    // A zero normal is passed on as it is, since normalising it would divide by zero.
    return n.fuzzyZero() ? n : n.normalized();
}

}  // namespace

bool QueryFilter::Accepts(const SimObject& object) const {
    if (!triggers && object.kind == SimObject::Kind::Trigger) return false;
    // The object's group holds the layers of the last step; an object moved to another layer
    // since is queried on its new one.
    return std::any_of(object.colliders.begin(), object.colliders.end(),
                       [this](const Collider* c) { return Accepts(*c); });
}

bool QueryFilter::Accepts(const btBroadphaseProxy* proxy) const {
    const SimObject* sim = SimOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return sim && Accepts(*sim);
}

bool QueryFilter::Accepts(const Collider& collider) const {
    return (LayerBit(collider.Owner().Layer()) & mask) != 0;
}

btScalar RayHitCollector::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                          bool normalInWorldSpace) {
    // The fraction runs from 0 to 1 along the cast: 0.25 of a length of 20 is 5.
    _hits.push_back(
        {&_collider, result.m_hitFraction * _length,
         WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace)});
    // Returned unchanged, so that Bullet does not cut the ray short and farther hits still arrive.
    return m_closestHitFraction;
}

bool SweepHitCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return _filter.Accepts(proxy);
}

btScalar SweepHitCollector::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                            bool normalInWorldSpace) {
    // For a compound Bullet puts the child's index in the triangle field; -1 stands for no such
    // information.
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = ColliderOf(result.m_hitCollisionObject, child);
    // A body passes the first filter if one of its parts does, so the part that was hit is checked
    // on its own.
    if (!collider || !_filter.Accepts(*collider)) return m_closestHitFraction;
    _hits.push_back(
        {collider, result.m_hitFraction * _length,
         WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace)});
    return m_closestHitFraction;
}

}  // namespace engine::physics_detail
