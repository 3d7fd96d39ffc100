#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
struct BodyState;

namespace physics_detail {

// What one Bullet collision object stands for; its user pointer points here.
struct SimObject {
    enum class Kind { Static, Trigger, Body };
    Kind kind = Kind::Static;
    btCollisionObject* object = nullptr;
    // Static and Trigger: the collider. Body: the colliders of the compound, in child order.
    std::vector<Collider*> colliders;
    // Body: the body itself; Trigger: the body it rides on, if any.
    BodyState* body = nullptr;
    // The layers of its colliders, and the layers those collide with.
    LayerMask group = 0;
    LayerMask mask = 0;

    bool Dynamic() const;
};

inline SimObject* SimOf(const btCollisionObject* object) {
    return object ? static_cast<SimObject*>(object->getUserPointer()) : nullptr;
}

// The collider behind a contact or hit: `child` is the compound child index Bullet reports.
inline Collider* ColliderOf(const btCollisionObject* object, int child) {
    const SimObject* sim = SimOf(object);
    if (!sim || sim->colliders.empty()) return nullptr;
    if (sim->kind != SimObject::Kind::Body || sim->colliders.size() == 1) return sim->colliders[0];
    return child >= 0 && static_cast<size_t>(child) < sim->colliders.size()
               ? sim->colliders[static_cast<size_t>(child)]
               : nullptr;
}

}  // namespace physics_detail

// A registered collider: its Bullet shape and where in the simulation it is.
struct ColliderState {
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionShape> shape;  // null when the collider cannot be built
    // What the shape and placement were made from; a change rebuilds them.
    Vec3 scale{1};
    int layer = 0;
    std::vector<const SceneObject*> ancestry;
    // The body it moves with (as part of its compound, or riding on it as a trigger).
    BodyState* body = nullptr;
    // Its own collision object, unless it is part of a body's compound.
    std::unique_ptr<btCollisionObject> object;
    physics_detail::SimObject sim;
    // Static and trigger objects: the pose last given to Bullet. Compound parts: the pose within
    // the body.
    btTransform pose = btTransform::getIdentity();
};

// A registered Rigidbody and its Bullet body.
struct BodyState {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;  // a compound of the parts, or empty
    std::vector<ColliderState*> parts;
    physics_detail::SimObject sim;
    // The object's pose after the last write-back; anything else means game code moved it.
    Vec3 writtenPosition{0};
    Quat writtenRotation{1, 0, 0, 0};
    btVector3 stepVelocity{0, 0, 0};  // linear velocity just before the last step
};

}  // namespace engine
