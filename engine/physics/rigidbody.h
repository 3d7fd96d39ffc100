#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Hasher;
class PhysicsWorld;
struct BodyState;

// Puts its object under the physics simulation. A dynamic body is moved by velocity, gravity and
// contacts, and writes its pose to its object after every fixed step; a kinematic one follows its
// object and pushes dynamic bodies out of the way. The body's shape is made of the colliders on
// its object and on the children that have no Rigidbody of their own. It turns about its object's
// origin.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    Vec3 Velocity() const;
    // Ignored by kinematic bodies, whose velocity comes from how their object moves.
    void SetVelocity(Vec3 velocity);
    // Degrees per second about the world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);

    // The pose is the object's. Setting it moves the object; the body follows at the next step.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);

    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Locked axes (0, 1, 2 = world X, Y, Z) are never turned by contacts or angular velocity.
    bool IsRotationLocked(int axis) const;
    void SetRotationLocks(bool x, bool y, bool z);

    template <class V>
    void Visit(V& v) {
        v("_mass", _mass);
        v("_isKinematic", _isKinematic);
        v("_useGravity", _useGravity);
        v("_lockRotationX", _lockRotationX);
        v("_lockRotationY", _lockRotationY);
        v("_lockRotationZ", _lockRotationZ);
    }

    // The state hash takes in the body's motion, which lives in the simulation, not in fields.
    void HashState(Hasher& h) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void PropertiesChanged(bool reshape);

    float _mass = 1.0f;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _lockRotationX = false;
    bool _lockRotationY = false;
    bool _lockRotationZ = false;
    // Kept while the body is out of the simulation.
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
    PhysicsWorld* _world = nullptr;
    BodyState* _state = nullptr;
};

}  // namespace engine
