#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// Whether queries report trigger colliders.
enum class QueryTriggers { Ignore, Collide };

// Casts reach no farther than this, however far they are asked to.
inline constexpr float kMaxCastDistance = 10000.0f;

// One collider a cast found. Valid until the colliders change: use it at once.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    // Along the cast, from its origin.
    float distance = 0;

    SceneObject& Object() const;
    // The body the collider moves with, or null for a static collider.
    Rigidbody* Body() const;
};

}  // namespace engine
