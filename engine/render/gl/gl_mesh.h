#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/gl.h"
#include "engine/render/mesh_data.h"

namespace engine {

// What each drawn copy of a mesh carries: its transform, colour, highlight and flags.
struct MeshInstance {
    Mat4 model;
    Vec4 color;
    Vec4 highlight;  // rgb colour, a strength
    Vec4 params;     // x: unlit
    // rgb: the light a light proxy adds; a: 1 where a proxy lights the model, which the level's
    // light map then leaves alone (it would light the model twice).
    Vec4 proxy;
};

// A mesh on the GPU with a buffer of instances, so that every copy of it in a frame is one draw.
class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    size_t SubmeshCount() const { return _submeshes.size(); }
    bool Skinned() const { return _weights != 0; }
    // Of a sphere around the origin holding every vertex.
    float Radius() const { return _radius; }
    void Draw(size_t submesh, const std::vector<MeshInstance>& instances);

private:
    GLuint _vao = 0, _vertices = 0, _indices = 0, _instances = 0, _weights = 0;
    std::vector<MeshData::Submesh> _submeshes;
    float _radius = 0;
};

}  // namespace engine
