#include "scene_effects/delayed_transform_animator.h"

#include "engine/core/scene_object.h"
#include "engine/time/time.h"

namespace scene_effects {

void DelayedTransformAnimator::Start() {
    _lastPosition = Owner().Position();
    if (const engine::SceneObject* part = _transform.Get()) _offset = part->LocalPosition();
}

void DelayedTransformAnimator::FixedUpdate() {
    engine::SceneObject* part = _transform.Get();
    if (!part) return;
    const engine::Vec3 now = Owner().Position();
    // The owner's move since the last step, reversed, in its own axes (turned, not scaled).
    const engine::Vec3 back = glm::inverse(Owner().Rotation()) * (_lastPosition - now);
    engine::Vec3 local = part->LocalPosition() + back;
    local += (_offset - local) * engine::Clamp01(_animationSpeed * engine::Time::FixedDeltaTime());
    part->SetLocalPosition(local);
    _lastPosition = now;
}

}  // namespace scene_effects
