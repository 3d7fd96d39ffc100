#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Triangles in the engine's space (left-handed, Y up, metres), each stored so that the cross
// product of its first two edges points out of its front face. Every submesh is drawn with one
// material of the renderer, in order.
struct MeshData {
    struct Submesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Submesh> submeshes;

    // Appends a triangle, turned so that its front faces the way its vertex normals point.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0));
    // Closes the indices added since the last submesh into a new one.
    void EndSubmesh();
    // Smallest box holding every vertex; zero for an empty mesh.
    void Bounds(Vec3& min, Vec3& max) const;
};

}  // namespace engine
