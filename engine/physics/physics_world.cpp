/*
 * Runs the fixed step and carries set-up and membership changes to the Bullet side, which lives in
 * Impl. A step goes in a strict order: poses in, simulate, poses out, then collect and deliver
 * notifications. Collider and Rigidbody reach the private membership functions as friends, and
 * changes to the layer rules end in RefreshAll.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_world_impl.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using namespace physics_detail;

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {
    SetGravity(Vec3{0, -9.81f, 0});
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedStep(float step) {
    _impl->SyncBeforeStep();
    // One Bullet step per engine step: the engine's clock is the only accumulator.
    _impl->world.stepSimulation(step, 0, step);
    _impl->WriteBack();
    _impl->CollectTriggers();
    _impl->CollectContacts();
    // Delivered last, once triggers and contacts are both collected and dynamic poses are written
    // back, so listeners find their objects already moved.
    _impl->pairs.Deliver();
}

void PhysicsWorld::SyncTransforms() {
    _impl->SyncBeforeStep();
    // Queries find candidates by bounding box, so moved colliders would be looked up at their old
    // place without this.
    _impl->world.updateAabbs();
}

void PhysicsWorld::SyncTransform(Collider& collider) {
    if (collider._world == this && collider._state && collider._state->object)
        _impl->SyncOwnPose(*collider._state);
}

// --- Set-up

void PhysicsWorld::ApplySettings(const PhysicsSettings& settings) {
    SetGravity(settings.Gravity());
    _impl->layerNames = settings.LayerNames();
    const auto& masks = settings.CollisionMasks();
    // A layer without an entry allows all: with the single mask 1, layer 0 rejects layer 1 while
    // layer 1 allows layer 0, and the pair stays apart since both must agree.
    auto allows = [&](int from, int to) {
        return static_cast<size_t>(from) >= masks.size() || (masks[from] & LayerBit(to)) != 0;
    };
    // Starting b at a is enough because Set writes both directions.
    for (int a = 0; a < kLayerCount; ++a)
        for (int b = a; b < kLayerCount; ++b) _impl->layers.Set(a, b, allows(a, b) && allows(b, a));
    _impl->RefreshAll();
}

Vec3 PhysicsWorld::Gravity() const {
    return ToVec3(_impl->world.getGravity());
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    _impl->world.setGravity(ToBt(gravity));
}

const LayerCollisionMatrix& PhysicsWorld::LayerCollisions() const {
    return _impl->layers;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (_impl->layers.Collides(a, b) == collide) return;
    _impl->layers.Set(a, b, collide);
    _impl->RefreshAll();
}

const std::string& PhysicsWorld::LayerName(int layer) const {
    static const std::string none;
    return layer >= 0 && static_cast<size_t>(layer) < _impl->layerNames.size()
               ? _impl->layerNames[layer]
               : none;
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
    // The lowest layer wins when names repeat, and entries past layer 31 are not searched.
    for (size_t i = 0; i < _impl->layerNames.size() && i < kLayerCount; ++i)
        if (_impl->layerNames[i] == name) return static_cast<int>(i);
    return -1;
}

// --- Membership

void PhysicsWorld::Add(Collider& collider) {
    _impl->AddCollider(collider, *this);
}

void PhysicsWorld::Remove(Collider& collider) {
    _impl->RemoveCollider(collider);
}

void PhysicsWorld::Forget(Collider& collider) {
    _impl->RemoveCollider(collider);
    // Sends the exits now instead of at the next step, while the reference to the collider is
    // still valid.
    _impl->pairs.DeliverExitsOf(collider);
}

void PhysicsWorld::Reshape(Collider& collider) {
    if (collider._state) _impl->Replace(*collider._state);
}

void PhysicsWorld::Add(Rigidbody& body) {
    _impl->AddBody(body, *this);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    _impl->RemoveBody(body);
}

void PhysicsWorld::Update(Rigidbody& body, bool reshape) {
    if (!body._state) return;
    if (reshape)
        _impl->RebuildBody(*body._state);
    else
        _impl->ApplyBodyProperties(*body._state);
}

}  // namespace engine
