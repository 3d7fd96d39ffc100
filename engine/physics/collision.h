#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// A contact that began in this fixed step, as one of its two sides sees it.
struct Collision {
    Collider* collider = nullptr;  // the other side
    Vec3 point{0};
    // Out of the other collider, towards the side that receives the notification.
    Vec3 normal{0};
    // The receiver's velocity minus the other side's, both from just before the step.
    Vec3 relativeVelocity{0};

    SceneObject& Object() const;
    Rigidbody* Body() const;
};

}  // namespace engine
