/*
 * Carries state between the scene and Bullet around a fixed step. SyncBeforeStep brings the
 * simulation up to date with the objects and must come before the step; WriteBack then copies the
 * poses of the simulated bodies to their objects. CollectTriggers and CollectContacts gather what
 * overlaps or touches and pass it to the pair tracker, which works out the notifications. The pose
 * last written and the velocity before the step are kept on each body to link these stages.
 */
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_world_impl.h"
#include "engine/physics/detail/poses.h"
#include "engine/physics/detail/trigger_scan.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {

// Contact points farther apart than this are Bullet's look-ahead, not a touch.
constexpr btScalar kTouchDistance = 0.005f;

// The solver has already changed the velocities when contacts are collected, so the impact speed
// comes from the value saved in SyncBeforeStep. Objects without a body count as at rest.
btVector3 VelocityBefore(const btCollisionObject* object) {
    const SimObject* sim = SimOf(object);
    return sim && sim->kind == SimObject::Kind::Body ? sim->body->stepVelocity : btVector3(0, 0, 0);
}

}  // namespace

void PhysicsWorld::Impl::SyncBeforeStep() {
    // What is being destroyed leaves before the step, so that it touches nothing more.
    std::vector<Ref<Collider>> goingColliders;
    for (auto& s : colliders)
        if (s->collider->IsDestroying()) goingColliders.emplace_back(s->collider);
    // A pass of its own, so the list isn't changed while it is walked; each Ref is checked in case
    // an earlier removal destroyed its collider.
    for (auto& ref : goingColliders)
        if (Collider* c = ref.Get()) RemoveCollider(*c);
    std::vector<Ref<Rigidbody>> goingBodies;
    for (auto& b : bodies)
        if (b->rigidbody->IsDestroying()) goingBodies.emplace_back(b->rigidbody);
    for (auto& ref : goingBodies)
        if (Rigidbody* r = ref.Get()) RemoveBody(*r);

    // A new parent, layer or scale changes the shape or where it belongs.
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderState& s = *colliders[i];
        const SceneObject& o = s.collider->Owner();
        if (o.Layer() != s.layer || o.LossyScale() != s.scale || !SameAncestry(o, s.ancestry))
            Replace(s);
    }

    for (auto& s : colliders)
        if (s->object) SyncOwnPose(*s);

    for (auto& b : bodies) {
        const SceneObject& o = b->rigidbody->Owner();
        btRigidBody& body = *b->body;
        if (auto* compound = dynamic_cast<btCompoundShape*>(b->shape.get())) {
            for (size_t i = 0; i < b->parts.size(); ++i) {
                ColliderState& part = *b->parts[i];
                // A part on the body's own object can't move relative to it.
                if (part.collider->OwnerPtr() == &o) continue;
                btTransform pose = PartPose(part, *b);
                // Changing a child makes the compound refresh its bounds, so parts that kept their
                // place are skipped.
                if (pose == part.pose) continue;
                part.pose = pose;
                compound->updateChildTransform(static_cast<int>(i), pose);
            }
        }
        if (b->rigidbody->IsKinematic()) {
            // Only the world transform is set: Bullet works out a kinematic body's velocity from
            // how far this lies from the interpolation transform.
            body.setWorldTransform(ObjectPose(o));
        } else if (o.Position() != b->writtenPosition || o.Rotation() != b->writtenRotation) {
            // Game code moved the object: the body jumps there.
            btTransform pose = ObjectPose(o);
            body.setWorldTransform(pose);
            // Both transforms are set, so the jump isn't taken for motion.
            body.setInterpolationWorldTransform(pose);
            // Remembered, or the next step would see the same move again and put the body back
            // here.
            b->writtenPosition = o.Position();
            b->writtenRotation = o.Rotation();
        }
        // Saved for VelocityBefore: a body that falls at 10 and is stopped by the floor still
        // reports 10.
        b->stepVelocity = body.getLinearVelocity();
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (auto& b : bodies) {
        // Here the object drives the body, not the other way round.
        if (b->rigidbody->IsKinematic()) continue;
        SceneObject& o = b->rigidbody->Owner();
        const btTransform& pose = b->body->getWorldTransform();
        o.SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
        // Read back from the object, not taken from the pose: SyncBeforeStep compares exactly, and
        // a rounding difference would look like a move by game code.
        b->writtenPosition = o.Position();
        b->writtenRotation = o.Rotation();
    }
    // Triggers riding on dynamic bodies moved with them.
    for (auto& s : colliders)
        if (s->object && s->body && s->body->sim.Dynamic()) SyncOwnPose(*s);
    // Queries after the step look the bodies up where they now are.
    world.updateAabbs();
}

void PhysicsWorld::Impl::CollectTriggers() {
    std::vector<ColliderPair> overlaps;
    LayerMask bodyLayers = 0;
    // The union of the layers that hold bodies lets CanSkip rule out a trigger without a scan.
    for (auto& b : bodies) bodyLayers |= b->sim.group;
    for (auto& s : colliders) {
        if (!s->object || s->sim.kind != SimObject::Kind::Trigger) continue;
        if (TriggerScan::CanSkip(s->sim, bodyLayers)) continue;
        TriggerScan(world, s->sim, layers, overlaps).Run();
    }
    pairs.UpdateTriggers(std::move(overlaps));
}

void PhysicsWorld::Impl::CollectContacts() {
    std::vector<ContactReport> contacts;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            // Overlapping points have a negative distance and pass; one 0.004 apart still counts
            // as a touch, one 0.006 apart doesn't.
            if (point.getDistance() > kTouchDistance) continue;
            Collider* a = ColliderOf(manifold.getBody0(), point.m_index0);
            Collider* b = ColliderOf(manifold.getBody1(), point.m_index1);
            // The same test as in ContactSolver, so that a pair whose layers don't collide isn't
            // reported either.
            if (!a || !b || !layers.Collides(a->Owner().Layer(), b->Owner().Layer())) continue;
            // Bullet's normal points from body 1 to body 0.
            btVector3 normal = point.m_normalWorldOnB;
            btVector3 relative =
                VelocityBefore(manifold.getBody0()) - VelocityBefore(manifold.getBody1());
            ColliderPair pair(*a, *b);
            // ColliderPair orders by id and may have swapped the two. Normal and velocity must
            // follow, since a report gives them from the side of `pair.a`.
            if (pair.a != a) {
                normal = -normal;
                relative = -relative;
            }
            // Halfway between the points on the two surfaces, which differ when the shapes overlap
            // or are slightly apart.
            btVector3 at = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            contacts.push_back(
                {pair, ToVec3(at), ToVec3(normal), ToVec3(relative), point.getDistance()});
        }
    }
    pairs.UpdateContacts(std::move(contacts));
}

}  // namespace engine
