/*
 * Keeps the settings that colliders of every shape share and finds the surface that contacts use.
 */
#include "engine/physics/collider.h"

namespace engine {

Collider::~Collider() = default;

void Collider::SetCenter(Vec3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    _isTrigger = trigger;
    ShapeChanged();
}

const PhysicsMaterial& Collider::SurfaceMaterial() const {
    // The reference is valid without a material too, so ContactSolver can combine two surfaces
    // without a null test.
    const PhysicsMaterial* material = _material.Get();
    return material ? *material : PhysicsMaterial::Default();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return nullptr;
}

void Collider::OnEnable() {}
void Collider::OnDisable() {}
void Collider::OnDestroy() {}
void Collider::ShapeChanged() {}

}  // namespace engine
