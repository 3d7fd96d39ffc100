#pragma once

namespace engine {

class Collider;
struct Collision;

// Components that want contact notifications inherit this beside Component. They hear of the
// colliders of their own object and, on a Rigidbody's object, of every collider of that body.
// Notifications come from the fixed step, only to active and enabled components, once per pair
// of colliders. Exits also come when a collider leaves the simulation (disabled, deactivated or
// destroyed): at the next fixed step, or at once when it is destroyed before then.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

}  // namespace engine
