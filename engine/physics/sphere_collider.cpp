/*
 * Turns a radius and a scale into a Bullet sphere and into world triangles. Both paths use the
 * same rule, largest scale axis times radius with kMinExtent as the floor, so a change to
 * WorldRadius must be repeated in BuildShape.
 */
#include "engine/physics/sphere_collider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/padded_shape.h"
#include "engine/physics/detail/surface_triangles.h"

namespace engine {

using namespace physics_detail;

namespace {
float LargestAxis(Vec3 scale) {
    // Mirrored scales count by size: (-3, 1, 2) gives 3, so a radius of 0.5 becomes 1.5.
    Vec3 s = glm::abs(scale);
    return std::max({s.x, s.y, s.z});
}
}  // namespace

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

float SphereCollider::WorldRadius() const {
    return std::max(std::abs(_radius) * LargestAxis(Owner().LossyScale()), kMinExtent);
}

void SphereCollider::AppendWorldTriangles(std::vector<Vec3>& vertices,
                                          std::vector<int>& indices) const {
    AppendCapsuleTriangles(Owner().TransformPoint(Center()), Owner().Rotation(), 1, WorldRadius(),
                           0.0f, vertices, indices);
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vec3 scale) const {
    return std::make_unique<PaddedShape<btSphereShape>>(
        std::max(std::abs(_radius) * LargestAxis(scale), kMinExtent));
}

}  // namespace engine
