/*
 * Collects the colliders that touch one query object. Run walks the broadphase with the query's
 * bounds, and Bullet calls process for each object found there. Process asks the subclass through
 * Accepts, tests the shapes in Overlaps and hands each hit to Found. Overlaps tries the cheapest
 * test first: bounds, then sphere formulas, then GJK, then a full contact test.
 */
#include "engine/physics/detail/overlap_scan.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/detail/sim_state.h"
#include "engine/physics/detail/sphere_overlap.h"

namespace engine::physics_detail {
namespace {

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
    // The margins are added back as a tolerance: with 0.04 on each shape, a gap of 0.07 between
    // the cores still counts as touching.
    btGjkEpaSolver2::sResults result;
    // Measured between the shapes without their margins, which round them out.
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(),
                                  result))
        return result.distance <= a.getMargin() + b.getMargin();
    // Distance returns false both when the cores intersect and when GJK fails; only the first is
    // an overlap.
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

// Whether Bullet's contact test finds any touching point.
struct AnyContact : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are still apart, with a positive distance. One touching
        // point is enough, and later ones can't undo it.
        touching = touching || point.getDistance() <= 0;
        return 0;
    }
};

}  // namespace

OverlapScan::OverlapScan(btCollisionWorld& world, const btCollisionObject& query)
    : _world(world), _query(query) {
    // The bounds are taken once, here, so the query must not move or change shape before Run. It
    // is held by reference and must outlive the scan.
    query.getCollisionShape()->getAabb(query.getWorldTransform(), _low, _high);
}

void OverlapScan::Run() {
    _world.getBroadphase()->aabbTest(_low, _high, *this);
}

bool OverlapScan::process(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const SimObject* sim = SimOf(object);
    // The query may itself be in the world and would then find itself. Returning true goes on to
    // the next object.
    if (object == &_query || !sim || sim->colliders.empty() || !Accepts(*sim)) return true;
    const btCollisionShape& shape = *object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (shape.isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            // Child i of the compound belongs to `colliders[i]`; the two lists must keep the same
            // order.
            Collider& part = *sim->colliders[static_cast<size_t>(i)];
            if (Accepts(part) &&
                Overlaps(*object, *compound.getChildShape(i), pose * compound.getChildTransform(i)))
                Found(part);
        }
    } else if (Accepts(*sim->colliders[0]) && Overlaps(*object, shape, pose)) {
        Found(*sim->colliders[0]);
    }
    return true;
}

bool OverlapScan::Overlaps(const btCollisionObject& object, const btCollisionShape& shape,
                           const btTransform& pose) const {
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    // The broadphase compared the bounds of the whole object; this drops the parts of a compound
    // that lie away from the query.
    if (!TestAabbAgainstAabb2(_low, _high, low, high)) return false;
    const btCollisionShape& query = *_query.getCollisionShape();
    // For a sphere query, SphereVsPrimitive settles the simple shapes; NotPrimitive falls through
    // to the general tests.
    if (query.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        btScalar radius = static_cast<const btSphereShape&>(query).getRadius();
        switch (SphereVsPrimitive(_query.getWorldTransform().getOrigin(), radius, shape, pose)) {
            case SphereOverlap::Overlaps:
                return true;
            case SphereOverlap::Apart:
                return false;
            case SphereOverlap::NotPrimitive:
                break;
        }
    }
    if (shape.isConvex() && query.isConvex())
        return ConvexOverlap(static_cast<const btConvexShape&>(query), _query.getWorldTransform(),
                             static_cast<const btConvexShape&>(shape), pose);
    AnyContact contact;
    _world.contactPairTest(const_cast<btCollisionObject*>(&_query),
                           const_cast<btCollisionObject*>(&object), contact);
    return contact.touching;
}

}  // namespace engine::physics_detail
