#include "engine/physics/collider.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/detail/sim_state.h"
#include "engine/physics/physics_world.h"

namespace engine {

Collider::~Collider() {
    if (_world) _world->Remove(*this);
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    _isTrigger = trigger;
    ShapeChanged();
}

const PhysicsMaterial& Collider::SurfaceMaterial() const {
    const PhysicsMaterial* material = _material.Get();
    return material ? *material : PhysicsMaterial::Default();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return _state && _state->body ? _state->body->rigidbody : nullptr;
}

void Collider::OnEnable() {
    World::Current().EnsureSystem<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Remove(*this);
}

void Collider::OnDestroy() {
    if (auto* physics = World::Current().GetSystem<PhysicsWorld>()) physics->Forget(*this);
}

void Collider::ShapeChanged() {
    if (_world) _world->Reshape(*this);
}

}  // namespace engine
