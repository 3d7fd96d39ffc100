#include "engine/render/mesh_data.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

uint32_t MeshData::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    vertices.push_back({position, normal, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3& pa = vertices[a].position;
    Vec3 face = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    Vec3 normal = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(face, normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::EndSubmesh() {
    uint32_t first =
        submeshes.empty() ? 0 : submeshes.back().firstIndex + submeshes.back().indexCount;
    submeshes.push_back({first, static_cast<uint32_t>(indices.size()) - first});
}

void MeshData::Bounds(Vec3& min, Vec3& max) const {
    if (vertices.empty()) {
        min = max = Vec3(0);
        return;
    }
    min = max = vertices[0].position;
    for (const MeshVertex& v : vertices) {
        min = glm::min(min, v.position);
        max = glm::max(max, v.position);
    }
}

}  // namespace engine
