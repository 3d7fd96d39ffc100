/*
 * Uploads a mesh once and draws any number of copies of one submesh in a single instanced call.
 * The constructor records the whole vertex layout in the vertex array, with per-vertex data from
 * static buffers and per-instance data from a buffer that Draw refills. The attribute locations
 * set here have to match those the vertex shaders declare.
 */
#include "engine/render/gl/gl_mesh.h"

#include <algorithm>
#include <cstddef>

#include <glm/geometric.hpp>

namespace engine {

GlMesh::GlMesh(const MeshData& data) : _submeshes(data.submeshes) {
    // The distance is taken from the mesh's origin, not from the middle of its vertices, so a mesh
    // modelled off-centre gets a larger radius.
    for (const MeshVertex& v : data.vertices) _radius = std::max(_radius, glm::length(v.position));
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glGenBuffers(1, &_instances);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(12);
    glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    // Joints and weights live in a buffer of their own, made only for skinned meshes; a zero
    // _weights is what Skinned() reads as unskinned.
    if (data.Skinned()) {
        glGenBuffers(1, &_weights);
        glBindBuffer(GL_ARRAY_BUFFER, _weights);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.weights.size() * sizeof(SkinWeights)),
                     data.weights.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(10);
        glVertexAttribIPointer(10, 4, GL_UNSIGNED_SHORT, sizeof(SkinWeights),
                               reinterpret_cast<void*>(offsetof(SkinWeights, joints)));
        glEnableVertexAttribArray(11);
        glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, sizeof(SkinWeights),
                              reinterpret_cast<void*>(offsetof(SkinWeights, weights)));
    }
    // The vertex array remembers the index buffer bound while it is bound itself, so Draw need not
    // bind it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);

    // The buffer has no storage yet. The attributes refer to the buffer object, so the storage
    // Draw gives it later is what they read.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute takes one location per column: the model matrix fills 3 to 6, each
        // column 16 bytes after the last.
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(
            3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
            reinterpret_cast<void*>(offsetof(MeshInstance, model) + column * sizeof(Vec4)));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(3 + column, 1);
    }
    // Paired by index with the locations below: the color goes to 7, highlight to 8, params to 9
    // and proxy to 13.
    const size_t tail[] = {offsetof(MeshInstance, color), offsetof(MeshInstance, highlight),
                           offsetof(MeshInstance, params), offsetof(MeshInstance, proxy)};
    // Locations 10 to 12 are the vertices' joints, weights and colours.
    const GLuint locations[] = {7, 8, 9, 13};
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(locations[i]);
        glVertexAttribPointer(locations[i], 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<void*>(tail[i]));
        glVertexAttribDivisor(locations[i], 1);
    }
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    if (_weights) glDeleteBuffers(1, &_weights);
    glDeleteBuffers(1, &_instances);
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_vao);
}

void GlMesh::Draw(size_t submesh, const std::vector<MeshInstance>& instances) {
    // A submesh number past the end draws nothing, so a caller may ask a mesh for a submesh it
    // does not have.
    if (instances.empty() || submesh >= _submeshes.size()) return;
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Fresh storage for every draw: a draw still waiting for the buffer never holds up the next.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                 instances.data(), GL_STREAM_DRAW);
    const MeshData::Submesh& s = _submeshes[submesh];
    // With an index buffer bound, the pointer argument is a byte offset into it: a submesh
    // starting at index 36 begins at byte 144.
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(s.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<size_t>(s.firstIndex) * sizeof(uint32_t)),
        static_cast<GLsizei>(instances.size()));
}

}  // namespace engine
