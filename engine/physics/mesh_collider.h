#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A static triangle mesh, for level geometry: three indices per triangle into `_vertices`, in
// the object's local space. A mesh collider never joins a Rigidbody: under one it still stays
// where its own object is, as a static collider. Rays hit both faces of a triangle.
class MeshCollider : public Collider {
public:
    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    // At least one triangle and every index inside the vertex list.
    bool HasValidMesh() const;

    void AppendWorldTriangles(std::vector<Vec3>& vertices,
                              std::vector<int>& indices) const override;

    template <class V>
    void Visit(V& v) {
        Collider::Visit(v);
        v("_vertices", _vertices);
        v("_indices", _indices);
    }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;

private:
    std::vector<Vec3> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
