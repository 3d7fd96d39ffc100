#include "engine/physics/detail/query_callbacks.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/sim_state.h"

namespace engine::physics_detail {
namespace {

// Hits this close to the nearest one are kept, so that ties are settled by collider id.
constexpr btScalar kTieFraction = 1e-5f;

const SimObject* SimOfProxy(const btBroadphaseProxy* proxy) {
    return SimOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorld) {
    btVector3 n = inWorld ? normal : object->getWorldTransform().getBasis() * normal;
    return n.fuzzyZero() ? n : n.normalized();
}

}  // namespace

bool QueryFilter::Accepts(const btBroadphaseProxy* proxy) const {
    const SimObject* sim = SimOfProxy(proxy);
    if (!sim || (sim->group & mask) == 0) return false;
    return triggers || sim->kind != SimObject::Kind::Trigger;
}

bool QueryFilter::Accepts(const Collider& collider) const {
    return (LayerBit(collider.Owner().Layer()) & mask) != 0;
}

bool RayHitCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return _filter.Accepts(proxy);
}

btScalar RayHitCollector::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                          bool normalInWorldSpace) {
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = ColliderOf(result.m_collisionObject, child);
    if (!collider || !_filter.Accepts(*collider)) return m_closestHitFraction;
    _hits.push_back(
        {collider, result.m_hitFraction,
         WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace)});
    if (_nearestOnly)
        m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction + kTieFraction);
    return m_closestHitFraction;
}

bool SweepHitCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return _filter.Accepts(proxy);
}

btScalar SweepHitCollector::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                            bool normalInWorldSpace) {
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = ColliderOf(result.m_hitCollisionObject, child);
    if (!collider || !_filter.Accepts(*collider)) return m_closestHitFraction;
    _hits.push_back(
        {collider, result.m_hitFraction,
         WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace)});
    return m_closestHitFraction;
}

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return proxy->m_clientObject != &_query && _filter.Accepts(proxy);
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint& point,
                                           const btCollisionObjectWrapper* wrap0, int /*part0*/,
                                           int index0, const btCollisionObjectWrapper* wrap1,
                                           int /*part1*/, int index1) {
    if (point.getDistance() > 0) return 0;
    bool firstIsQuery = wrap0->getCollisionObject() == &_query;
    Collider* collider = firstIsQuery ? ColliderOf(wrap1->getCollisionObject(), index1)
                                      : ColliderOf(wrap0->getCollisionObject(), index0);
    if (collider && _filter.Accepts(*collider)) _colliders.push_back(collider);
    return 0;
}

}  // namespace engine::physics_detail
