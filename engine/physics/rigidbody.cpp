/*
 * Keeps a body's settings and motion in fields and passes them to the physics world while the body
 * is in one. OnEnable adds the body; OnDisable or the destructor takes it out. Property setters
 * store first, then go through PropertiesChanged. Motion is read from Bullet while _state is set
 * and from the fields otherwise, while the pose stays with the owner object.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/sim_state.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/hasher.h"

namespace engine {

using namespace physics_detail;

Rigidbody::~Rigidbody() {
    if (_world) _world->Remove(*this);
}

Vec3 Rigidbody::Velocity() const {
    return _state ? ToVec3(_state->body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    // Stored even for a kinematic body, though Bullet is then left alone.
    _velocity = velocity;
    if (_state && !_isKinematic) _state->body->setLinearVelocity(ToBt(velocity));
}

Vec3 Rigidbody::AngularVelocity() const {
    return _state ? glm::degrees(ToVec3(_state->body->getAngularVelocity())) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
    // Locked axes are cleared before the value is stored or sent. With X locked, (90, 180, 0) is
    // kept as (0, 180, 0) and reaches Bullet, which works in radians, as about (0, 3.14, 0).
    for (int axis = 0; axis < 3; ++axis)
        if (IsRotationLocked(axis)) degreesPerSecond[axis] = 0;
    _angularVelocity = degreesPerSecond;
    if (_state && !_isKinematic)
        _state->body->setAngularVelocity(ToBt(glm::radians(degreesPerSecond)));
}

void Rigidbody::HashState(Hasher& h) const {
    h.Field(Velocity());
    h.Field(AngularVelocity());
}

Vec3 Rigidbody::Position() const {
    return Owner().Position();
}

void Rigidbody::SetPosition(Vec3 position) {
    Owner().SetPosition(position);
}

Quat Rigidbody::Rotation() const {
    return Owner().Rotation();
}

void Rigidbody::SetRotation(Quat rotation) {
    Owner().SetRotation(rotation);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // An unchanged value must not cost a reshape, which this setter alone asks for.
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    PropertiesChanged(true);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    PropertiesChanged(false);
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    PropertiesChanged(false);
}

bool Rigidbody::IsRotationLocked(int axis) const {
    switch (axis) {
        case 0:
            return _lockRotationX;
        case 1:
            return _lockRotationY;
        case 2:
            return _lockRotationZ;
        default:
            return false;
    }
}

void Rigidbody::SetRotationLocks(bool x, bool y, bool z) {
    _lockRotationX = x;
    _lockRotationY = y;
    _lockRotationZ = z;
    PropertiesChanged(false);
}

void Rigidbody::OnEnable() {
    World::Current().EnsureSystem<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->Remove(*this);
}

void Rigidbody::PropertiesChanged(bool reshape) {
    // Outside a world the fields alone carry the change.
    if (_world) _world->Update(*this, reshape);
}

}  // namespace engine
