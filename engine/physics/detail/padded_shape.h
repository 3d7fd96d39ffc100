#pragma once

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine::physics_detail {

// How far the bounds of a collider's shape reach past the shape itself: more than rounding, far
// less than a step's fall, so that contacts still begin where the shapes meet (one found earlier,
// while they are still apart, would take some of a bounce away).
inline constexpr btScalar kBoundsPadding = 0.001f;

// A collider's shape with padded bounds. A body's colliders are children of its compound, and
// Bullet drops a child's contact as soon as the child's bounds stop overlapping the other shape's.
// A body resting on the ground touches it exactly: lifted by a rounding error it would lose the
// contact, fall for a step and hit the ground anew. Bullet pads whole objects' bounds the same way.
template <class Shape>
class PaddedShape final : public Shape {
public:
    using Shape::Shape;

    void getAabb(const btTransform& pose, btVector3& low, btVector3& high) const override {
        Shape::getAabb(pose, low, high);
        const btVector3 padding(kBoundsPadding, kBoundsPadding, kBoundsPadding);
        low -= padding;
        high += padding;
    }
};

}  // namespace engine::physics_detail
