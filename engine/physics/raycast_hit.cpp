/*
 * Answers for ray hits and collisions alike by asking their collider, which must be set: nothing
 * here checks it for null.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace engine {

SceneObject& RaycastHit::Object() const {
    return collider->Owner();
}

Rigidbody* RaycastHit::Body() const {
    return collider->AttachedRigidbody();
}

SceneObject& Collision::Object() const {
    return collider->Owner();
}

Rigidbody* Collision::Body() const {
    return collider->AttachedRigidbody();
}

}  // namespace engine
