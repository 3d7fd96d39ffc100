/*
 * Moves a convex collider that has its own collision object through the world, sliding along what
 * it meets. Each round of MoveAndSlide builds a MoverSweep, which asks the broadphase for objects
 * near the path and keeps the nearest contact, from the exact upright sweep where both shapes
 * allow it and from Bullet's general sweep through FacingHit otherwise. The mover then advances to
 * just short of the contact, and the motion left over is flattened onto the surface for the next
 * round. The scene object is moved once, after the last round.
 */
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_world_impl.h"
#include "engine/physics/detail/poses.h"
#include "engine/physics/detail/query_callbacks.h"
#include "engine/physics/detail/sim_state.h"
#include "engine/physics/detail/upright_sweep.h"
#include "engine/physics/physics_world.h"

namespace engine {

using namespace physics_detail;

namespace {

// Gap kept to what the mover slides along, so that the next sweep starts clear of it.
constexpr btScalar kSkin = 0.005f;
// Motions shorter than this are done.
constexpr btScalar kRest = 1e-5f;
// Motion this close to horizontal keeps an upright mover's contacts in the ground plane.
constexpr btScalar kLevel = 1e-6f;

// Bullet's general sweep against one object: the nearest surface that faces the motion (one the
// mover touches or leaves behind is no obstacle).
class FacingHit : public btCollisionWorld::ConvexResultCallback {
public:
    FacingHit(QueryFilter filter, const btVector3& direction)
        : _filter(filter), _direction(direction) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        // Returning the fraction unchanged leaves this contact out, so Bullet goes on looking for
        // a farther one. A normal at right angles to the motion or along it cannot stop the mover.
        if (normal.fuzzyZero() || normal.dot(_direction) >= 0) return m_closestHitFraction;
        // Without shape info the child is -1, which ColliderOf still resolves when the object has
        // a single collider.
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ColliderOf(result.m_hitCollisionObject, child);
        if (!collider || !_filter.Accepts(*collider)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hitNormal = normal.normalized();
        return m_closestHitFraction;
    }

    btVector3 hitNormal{0, 0, 0};

private:
    QueryFilter _filter;
    btVector3 _direction;
};

// One sweep of the mover: every object whose bounds the swept bounds meet, upright primitives
// exactly, the rest through Bullet.
class MoverSweep : public btBroadphaseAabbCallback {
public:
    MoverSweep(const btCollisionObject& self, const btConvexShape& shape, QueryFilter filter,
               const btTransform& from, const btVector3& direction, btScalar length)
        : _self(self),
          _shape(shape),
          _filter(filter),
          _from(from),
          _direction(direction),
          _length(length) {
        // Starts as the full sweep length and shrinks with each nearer contact.
        distance = length;
        _to = from;
        _to.setOrigin(from.getOrigin() + direction * length);
        _upright = std::abs(direction.y()) < kLevel && AsUpright(shape, from, _mover);
    }

    void Run(btBroadphaseInterface& broadphase) {
        btVector3 low, high, low2, high2;
        _shape.getAabb(_from, low, high);
        _shape.getAabb(_to, low2, high2);
        // The union of the bounds at both ends covers the whole path, because the mover does not
        // rotate on the way.
        low.setMin(low2);
        high.setMax(high2);
        broadphase.aabbTest(low, high, *this);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object == &_self) return true;
        const SimObject* sim = SimOf(object);
        if (!sim || !_filter.Accepts(*sim)) return true;
        const btCollisionShape& shape = *object->getCollisionShape();
        UprightShape target;
        if (_upright && !shape.isCompound() &&
            AsUpright(shape, object->getWorldTransform(), target)) {
            btScalar d = 0;
            btVector3 n;
            // The exact sweep is limited to the nearest distance so far, so it looks no farther
            // than a contact already found. The first hit is accepted even at exactly the full
            // length, where d < distance would fail.
            if (SweepUpright(_mover, _direction, distance, target, d, n) == SweepOutcome::Hit &&
                (!found || d < distance)) {
                found = true;
                distance = d;
                normal = n;
            }
            return true;
        }
        FacingHit hit(_filter, _direction);
        btCollisionWorld::objectQuerySingle(&_shape, _from, _to, object, &shape,
                                            object->getWorldTransform(), hit, 0);
        // The general sweep runs the full path, so its fraction is scaled by _length and not by
        // the shrinking distance: 0.25 of a path of 2 is a distance of 0.5.
        if (hit.hasHit() && (!found || hit.m_closestHitFraction * _length < distance)) {
            found = true;
            distance = hit.m_closestHitFraction * _length;
            normal = hit.hitNormal;
        }
        return true;
    }

    bool found = false;
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};

private:
    const btCollisionObject& _self;
    const btConvexShape& _shape;
    QueryFilter _filter;
    btTransform _from, _to;
    btVector3 _direction;
    btScalar _length;
    bool _upright = false;
    UprightShape _mover;
};

}  // namespace

Vec3 PhysicsWorld::MoveAndSlide(Collider& collider, Vec3 motion, LayerMask mask, int iterations) {
    ColliderState* state = collider._world == this ? collider._state : nullptr;
    // A collider that is part of a body's compound has no object of its own and is refused here.
    if (!state || !state->object)
        throw std::logic_error("MoveAndSlide needs a collider of this world without a Rigidbody");
    if (!state->shape->isConvex()) throw std::logic_error("MoveAndSlide needs a convex collider");
    const auto& shape = static_cast<const btConvexShape&>(*state->shape);
    SceneObject& object = collider.Owner();
    const Vec3 start = object.Position();
    const btTransform origin = OwnPose(*state);
    btTransform pose = origin;
    btVector3 remaining = ToBt(motion);
    // Motion still left when the iterations run out is dropped.
    for (int i = 0; i < iterations; ++i) {
        const btScalar length = remaining.length();
        if (length < kRest) break;
        const btVector3 direction = remaining / length;
        // The sweep reaches one skin beyond the motion, so a surface just past the end still stops
        // the mover a skin short of it.
        MoverSweep sweep(*state->object, shape, QueryFilter{mask, false}, pose, direction,
                         length + kSkin);
        sweep.Run(_impl->broadphase);
        if (!sweep.found) {
            pose.setOrigin(pose.getOrigin() + remaining);
            break;
        }
        // For a motion of 1, a contact at 0.6 allows a travel of 0.595 and leaves 0.405. A contact
        // nearer than the skin gives 0, so the mover is never pushed back.
        const btScalar travel = std::max(sweep.distance - kSkin, btScalar(0));
        pose.setOrigin(pose.getOrigin() + direction * travel);
        remaining = direction * (length - travel);
        // Takes out the part that runs into the surface: (0.4, 0, 0) against the normal (-0.6, 0,
        // 0.8) has a dot product of -0.24 and becomes (0.256, 0, 0.192).
        remaining -= sweep.normal * remaining.dot(sweep.normal);
    }
    // Only the displacement is carried over to the object's position, so any offset between the
    // object and its collider's pose is kept.
    const Vec3 offset = ToVec3(pose.getOrigin() - origin.getOrigin());
    object.SetPosition(start + offset);
    _impl->SyncOwnPose(*state);
    return offset;
}

}  // namespace engine
