#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"

namespace scene_effects {

// Makes an attached part (a child of its object) trail behind the object's movement and spring
// back to its rest place: each fixed step the part first keeps its place in the world, then
// closes the fraction speed x step of the way home.
class DelayedTransformAnimator final : public engine::Component {
public:
    void Start() override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_transform", _transform);
        v("_animationSpeed", _animationSpeed, engine::AtLeast(0));
        v("offset", _offset, engine::kRuntime);
        v("lastPosition", _lastPosition, engine::kRuntime);
    }

private:
    engine::Ref<engine::SceneObject> _transform;
    float _animationSpeed = 5;
    engine::Vec3 _offset{0};
    engine::Vec3 _lastPosition{0};
};

}  // namespace scene_effects
