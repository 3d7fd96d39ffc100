/*
 * Holds a triangle list and turns it into a Bullet shape or into world-space triangles. Both
 * outputs first pass HasValidMesh, since SetMesh stores what it is given unchecked.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/detail/surface_triangles.h"
#include "engine/physics/detail/triangle_mesh_shape.h"

namespace engine {

using namespace physics_detail;

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    ShapeChanged();
}

bool MeshCollider::HasValidMesh() const {
    // Seven indices fail here, as they leave one over after two triangles.
    if (_indices.empty() || _indices.size() % 3 != 0) return false;
    for (int i : _indices)
        if (i < 0 || static_cast<size_t>(i) >= _vertices.size()) return false;
    return true;
}

void MeshCollider::AppendWorldTriangles(std::vector<Vec3>& vertices,
                                        std::vector<int>& indices) const {
    // An invalid mesh adds nothing and logs nothing; BuildShape is where it is reported.
    if (!HasValidMesh()) return;
    AppendMeshTriangles(Owner().LocalToWorld(), Center(), _vertices, _indices, vertices, indices);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vec3 scale) const {
    if (!HasValidMesh()) {
        LogError("MeshCollider on '{}': {} vertices and {} indices make no valid mesh",
                 Owner().Path(), _vertices.size(), _indices.size());
        return nullptr;
    }
    std::vector<btScalar> coordinates;
    coordinates.reserve(_vertices.size() * 3);
    for (Vec3 v : _vertices) {
        // Scale is baked into the vertex copy: (1, 2, 3) at scale (2, 1, 1) is stored as (2, 2,
        // 3), and `_vertices` stays unscaled.
        Vec3 p = v * scale;
        coordinates.insert(coordinates.end(), {p.x, p.y, p.z});
    }
    return std::make_unique<OwnedTriangleMeshShape>(std::move(coordinates), _indices);
}

}  // namespace engine
