/*
 * Keeps a box collider's size and derives two forms from it: world-space triangles and a Bullet
 * collision shape. SetSize stores the new size before it calls ShapeChanged.
 */
#include "engine/physics/box_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/scene_object.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/padded_shape.h"
#include "engine/physics/detail/shape_margin.h"
#include "engine/physics/detail/surface_triangles.h"

namespace engine {

using namespace physics_detail;

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider::AppendWorldTriangles(std::vector<Vec3>& vertices,
                                       std::vector<int>& indices) const {
    AppendBoxTriangles(Owner().LocalToWorld(), Center(), _size, vertices, indices);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vec3 scale) const {
    // Bullet takes half extents. abs allows for mirrored scales, so size 2 at scale -3 gives 3,
    // and kMinExtent keeps a flat box from having no thickness.
    Vec3 half = glm::max(glm::abs(_size * scale) * 0.5f, Vec3(kMinExtent));
    auto box = std::make_unique<PaddedShape<btBoxShape>>(ToBt(half));
    FitMargin(*box);
    return box;
}

}  // namespace engine
