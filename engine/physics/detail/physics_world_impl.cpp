/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies. Placing a collider
 * builds its shape and looks for the nearest registered body on its own object or above. A solid
 * collider that finds one becomes a child of that body's compound; otherwise, and for triggers, it
 * gets a collision object of its own. Changing a body's parts goes through RebuildBody, which
 * takes the body out of the world and adds it again. The order of teardown matters throughout,
 * because Bullet holds raw pointers to shapes, objects and user data that the states own.
 */
#include "engine/physics/detail/physics_world_impl.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/padded_shape.h"
#include "engine/physics/detail/poses.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {

// Matches by address and destroys the state along with its list entry, so back pointers to it must
// be cleared by the caller.
template <class T>
void EraseOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    std::erase_if(list, [&](const std::unique_ptr<T>& p) { return p.get() == item; });
}

}  // namespace

PhysicsWorld::Impl::Impl() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Only moving things need new bounds each step; static colliders get theirs when they move.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    // Everything leaves the world here, because the lists are declared after it and so are
    // destroyed first; the world would otherwise hold freed objects.
    for (auto& s : colliders) {
        if (s->object) world.removeCollisionObject(s->object.get());
        s->collider->_state = nullptr;
        s->collider->_world = nullptr;
    }
    for (auto& b : bodies) {
        if (b->body->isInWorld()) world.removeRigidBody(b->body.get());
        b->rigidbody->_state = nullptr;
        b->rigidbody->_world = nullptr;
    }
}

// --- Colliders

void PhysicsWorld::Impl::AddCollider(Collider& collider, PhysicsWorld& owner) {
    if (collider._state) return;
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    collider._state = state.get();
    collider._world = &owner;
    colliders.push_back(std::move(state));
    // Moving the unique_ptr did not move the state itself, so pointers to it stay valid as the
    // list grows.
    Place(*collider._state);
}

// Unplace comes first because it needs the state alive; the pairs are ended by collider, after the
// state has gone.
void PhysicsWorld::Impl::RemoveCollider(Collider& collider) {
    ColliderState* state = collider._state;
    if (!state) return;
    Unplace(*state);
    collider._state = nullptr;
    collider._world = nullptr;
    EraseOwned(colliders, state);
    pairs.EndPairsOf(collider);
    // It will not exist at the next step: its exits go now.
    if (collider.IsDestroying()) pairs.DeliverExitsOf(collider);
}

// The search starts at the collider's own object, so a body there wins over one on a parent. A
// Rigidbody without a state is passed over and the search goes on upwards.
BodyState* PhysicsWorld::Impl::FindBody(const Collider& collider) const {
    for (const SceneObject* o = collider.OwnerPtr(); o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->_state)
                return body->_state;
    return nullptr;
}

// Null means the collider belongs to no body. The shape must be built beforehand, since the test
// for concave shapes reads it.
BodyState* PhysicsWorld::Impl::AttachmentOf(const ColliderState& state) const {
    // Triangle meshes cannot move with a body; they stay static.
    if (!state.collider->IsTrigger() && state.shape && state.shape->isConcave()) return nullptr;
    return FindBody(*state.collider);
}

// Expects a state with no object and no place in a body. Layer, scale and ancestry are recorded as
// they are now, and the shape is built for that scale.
void PhysicsWorld::Impl::Place(ColliderState& state) {
    Collider& collider = *state.collider;
    const SceneObject& object = collider.Owner();
    state.layer = object.Layer();
    state.scale = object.LossyScale();
    state.ancestry = Ancestry(object);
    state.shape = collider.BuildShape(state.scale);
    if (!state.shape) return;  // nothing to simulate until its fields change
    state.body = AttachmentOf(state);
    // A trigger keeps the link to its body but does not join the parts; it rides along with its
    // own object.
    if (state.body && !collider.IsTrigger()) {
        state.body->parts.push_back(&state);
        RebuildBody(*state.body);
        return;
    }
    AddOwnObject(state);
}

void PhysicsWorld::Impl::AddOwnObject(ColliderState& state) {
    Collider& collider = *state.collider;
    state.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *state.object;
    state.sim = SimObject{collider.IsTrigger() ? SimObject::Kind::Trigger : SimObject::Kind::Static,
                          &object,
                          {&collider},
                          state.body,
                          LayerBit(state.layer),
                          layers.MaskOf(state.layer)};
    // Points into the heap-allocated state, so it holds for as long as the object does.
    object.setUserPointer(&state.sim);
    object.setCollisionShape(state.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // Asleep, so that Bullet leaves its bounds alone; they change only when it moves.
    object.setActivationState(ISLAND_SLEEPING);
    // The pose must be set before the object is added, because Bullet works out the bounds on
    // adding and skips sleeping objects afterwards.
    state.pose = OwnPose(state);
    object.setWorldTransform(state.pose);
    world.addCollisionObject(&object, static_cast<int>(state.sim.group),
                             static_cast<int>(state.sim.mask));
}

// Undoes Place for either outcome. An own object is tested first, since a riding trigger has both
// an object and a body but is not among the parts.
void PhysicsWorld::Impl::Unplace(ColliderState& state) {
    if (state.object) {
        world.removeCollisionObject(state.object.get());
        state.object.reset();
        state.sim = SimObject{};
    } else if (state.body) {
        BodyState& body = *state.body;
        std::erase(body.parts, &state);
        state.body = nullptr;
        RebuildBody(body);  // before the shape goes: the old compound still points at it
    }
    state.body = nullptr;
    state.shape.reset();
}

// Unlike RemoveCollider, this leaves the tracked pairs alone.
void PhysicsWorld::Impl::Replace(ColliderState& state) {
    Unplace(state);
    Place(state);
}

// Needs an own object. The bounds are updated by hand because the world passes over sleeping
// objects.
void PhysicsWorld::Impl::SyncOwnPose(ColliderState& state) {
    btTransform pose = OwnPose(state);
    if (pose == state.pose) return;
    state.pose = pose;
    state.object->setWorldTransform(pose);
    world.updateSingleAabb(state.object.get());
}

// --- Bodies

void PhysicsWorld::Impl::AddBody(Rigidbody& rigidbody, PhysicsWorld& owner) {
    if (rigidbody._state) return;
    auto state = std::make_unique<BodyState>();
    BodyState& b = *state;
    b.rigidbody = &rigidbody;
    // No motion state and no shape yet: RebuildBody supplies the shape.
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.Mass(), nullptr, nullptr);
    b.body = std::make_unique<btRigidBody>(info);
    b.sim = SimObject{SimObject::Kind::Body, b.body.get(), {}, &b, 0, 0};
    b.body->setUserPointer(&b.sim);
    const SceneObject& object = rigidbody.Owner();
    btTransform pose = ObjectPose(object);
    b.body->setWorldTransform(pose);
    // Without this the interpolation pose would stay at the origin, and a later comparison of the
    // two poses would look like a jump.
    b.body->setInterpolationWorldTransform(pose);
    b.writtenPosition = object.Position();
    b.writtenRotation = object.Rotation();
    b.body->setLinearVelocity(ToBt(rigidbody._velocity));
    // The component holds degrees per second and Bullet radians: 180 becomes about 3.14.
    b.body->setAngularVelocity(ToBt(glm::radians(rigidbody._angularVelocity)));
    // Must be set before attachments are looked up below, since FindBody ignores bodies without a
    // state.
    rigidbody._state = &b;
    rigidbody._world = &owner;
    bodies.push_back(std::move(state));

    // Colliders below it that belonged elsewhere (static, or to a body higher up) join it.
    std::vector<Collider*> below;
    object.GetComponentsInChildren(below);
    // A collider with a nearer body finds that one first and is left where it is.
    for (Collider* c : below)
        if (c->_state && c->_state->shape && AttachmentOf(*c->_state) != c->_state->body)
            Replace(*c->_state);
    // Needed even when no collider joined, as this is what gives the body a shape and puts it in
    // the world.
    RebuildBody(b);
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rigidbody) {
    BodyState* b = rigidbody._state;
    if (!b) return;
    // Saved in the component so that AddBody can start from the same velocities later.
    rigidbody._velocity = ToVec3(b->body->getLinearVelocity());
    rigidbody._angularVelocity = glm::degrees(ToVec3(b->body->getAngularVelocity()));
    if (b->body->isInWorld()) world.removeRigidBody(b->body.get());
    rigidbody._state = nullptr;
    rigidbody._world = nullptr;

    // Its parts and riders come loose first; then they find their new places.
    std::vector<Ref<Collider>> loose;
    // Collected first and handled afterwards, because RemoveCollider erases from this very list.
    for (auto& s : colliders) {
        if (s->body != b) continue;
        if (s->object) {
            world.removeCollisionObject(s->object.get());
            s->object.reset();
        }
        // Cleared so that a later Unplace does not try to rebuild the freed body.
        s->body = nullptr;
        loose.emplace_back(s->collider);
    }
    EraseOwned(bodies, b);  // the compound goes; the part shapes are still their colliders'
    for (auto& ref : loose) {
        Collider* c = ref.Get();
        if (!c || !c->_state) continue;
        c->_state->shape.reset();
        if (c->IsDestroying())
            RemoveCollider(*c);
        else
            Place(*c->_state);
    }
}

// Bullet takes the group and mask when a body is added, so a change of parts or layers means
// removing and adding again.
void PhysicsWorld::Impl::RebuildBody(BodyState& b) {
    btRigidBody& body = *b.body;
    if (body.isInWorld()) world.removeRigidBody(&body);
    b.sim.colliders.clear();
    b.sim.group = 0;
    b.sim.mask = 0;
    std::unique_ptr<btCollisionShape> shape;
    if (b.parts.empty()) {
        // Bullet does not add a rigid body that has no shape, so one without parts gets an empty
        // one.
        shape = std::make_unique<btEmptyShape>();
    } else {
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
        for (ColliderState* part : b.parts) {
            part->pose = PartPose(*part, b);
            compound->addChildShape(part->pose, part->shape.get());
            // Same order as the compound's children, so an index means the same part in both.
            b.sim.colliders.push_back(part->collider);
            // The union over all parts: a pair let through at this level may still involve a part
            // whose own layer does not match.
            b.sim.group |= LayerBit(part->layer);
            b.sim.mask |= layers.MaskOf(part->layer);
        }
        shape = std::move(compound);
    }
    // The body switches to the new shape before the assignment below destroys the old one.
    body.setCollisionShape(shape.get());
    b.shape = std::move(shape);
    // Comes before adding, when Bullet reads the static, kinematic and gravity flags.
    ApplyBodyProperties(b);
    world.addRigidBody(&body, static_cast<int>(b.sim.group), static_cast<int>(b.sim.mask));
    // Bodies never sleep: moved statics and game code setting velocities must always be seen.
    body.forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::Impl::ApplyBodyProperties(BodyState& b) {
    const Rigidbody& r = *b.rigidbody;
    btRigidBody& body = *b.body;
    // Read before setMassProps, which sets the static flag for a zero mass; writing this value
    // back afterwards drops it.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    // The box round the parts, without the padding of their bounds, which is for contacts only.
    btVector3 size(0, 0, 0);
    if (!b.parts.empty()) {
        btVector3 low, high;
        b.shape->getAabb(btTransform::getIdentity(), low, high);
        // Padding lies on both sides of each axis: a part 1 wide with padding p measures 1 + 2p.
        size = high - low - btVector3(2, 2, 2) * kBoundsPadding;
    }
    if (r.IsKinematic()) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // A zero mass marks a body static; kinematic ones must still be moved each step.
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        // The floor keeps a dynamic body from reaching zero mass, which Bullet would take as
        // static.
        btScalar mass = std::max(r.Mass(), 1e-6f);
        btVector3 inertia(1, 1, 1);
        if (b.parts.empty()) {
            // There is no box to measure, yet a zero inertia would stop the body from turning. A
            // mass of 2 gives 0.2 on each axis.
            inertia *= mass * btScalar(0.1);
        } else {
            // As Bullet's compound works it out, from the box round its parts.
            const btVector3 square = size * size;
            // With mass 12 and size (1, 2, 3) the squares are 1, 4 and 9, giving (13, 10, 5).
            inertia = mass / btScalar(12) *
                      btVector3(square.y() + square.z(), square.x() + square.z(),
                                square.x() + square.y());
        }
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(flags);
    }
    body.updateInertiaTensor();
    // Fast small bodies (thrown grenades, bouncing loot) are swept so that they neither pass
    // through thin walls nor sink deep into what they hit.
    if (!b.parts.empty()) {
        // A smallest side of 0.2 gives a threshold of 0.1 and a radius of 0.08, so the swept
        // sphere fits inside the box.
        btScalar smallest = size[size.minAxis()];
        body.setCcdMotionThreshold(smallest * btScalar(0.5));
        body.setCcdSweptSphereRadius(smallest * btScalar(0.4));
    }
    body.setAngularFactor(btVector3(r.IsRotationLocked(0) ? 0 : 1, r.IsRotationLocked(1) ? 0 : 1,
                                    r.IsRotationLocked(2) ? 0 : 1));
    // The flag is needed besides the zero vector, because adding a body to the world would
    // otherwise give it the world's gravity.
    if (!r.IsKinematic() && r.UseGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world.getGravity());
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::Impl::RefreshAll() {
    // Colliders inside a compound have no object of their own; they get their masks from the
    // rebuild below.
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i]->object) Replace(*colliders[i]);
    for (auto& b : bodies) RebuildBody(*b);
}

}  // namespace engine
