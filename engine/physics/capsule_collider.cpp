/*
 * Turns the stored radius, height and axis into sizes at the object's scale. The Bullet shape and
 * the world triangles both take their sizes from ScaledRadius and ScaledHalfLength, so the two
 * describe the same capsule. Setters keep the raw values; absolute values and the minimum size are
 * applied on reading.
 */
#include "engine/physics/capsule_collider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/padded_shape.h"
#include "engine/physics/detail/surface_triangles.h"

namespace engine {

using namespace physics_detail;

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    _direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

// Clamped again on reading, since Visit hands out `_direction` itself, past SetDirection.
int CapsuleCollider::Axis() const {
    return std::clamp(_direction, 0, 2);
}

// The larger of the two scales across the axis wins, as the caps must stay round: radius 0.5 along
// Y at scale (2, 1, 3) gives 1.5.
float CapsuleCollider::ScaledRadius(Vec3 scale) const {
    Vec3 s = glm::abs(scale);
    float across = std::max(s[(Axis() + 1) % 3], s[(Axis() + 2) % 3]);
    return std::max(std::abs(_radius) * across, kMinExtent);
}

float CapsuleCollider::ScaledHalfLength(Vec3 scale) const {
    float height = std::abs(_height * scale[Axis()]);
    return std::max(height * 0.5f - ScaledRadius(scale), 0.0f);
}

void CapsuleCollider::AppendWorldTriangles(std::vector<Vec3>& vertices,
                                           std::vector<int>& indices) const {
    Vec3 scale = Owner().LossyScale();
    AppendCapsuleTriangles(Owner().TransformPoint(Center()), Owner().Rotation(), Axis(),
                           ScaledRadius(scale), ScaledHalfLength(scale), vertices, indices);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vec3 scale) const {
    float radius = ScaledRadius(scale);
    // Bullet takes the distance between the cap centres, without the caps.
    float length = 2.0f * ScaledHalfLength(scale);
    switch (Axis()) {
        case 0:
            return std::make_unique<PaddedShape<btCapsuleShapeX>>(radius, length);
        case 2:
            return std::make_unique<PaddedShape<btCapsuleShapeZ>>(radius, length);
        default:
            return std::make_unique<PaddedShape<btCapsuleShape>>(radius, length);
    }
}

}  // namespace engine
