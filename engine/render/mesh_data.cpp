/*
 * Builds indexed triangle meshes step by step and turns joint poses into skinning matrices.
 * Vertices must be added before the triangles that use them, since AddTriangle reads their
 * positions and normals. EndSubmesh comes after the triangles of its part.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

int MeshSkin::Find(const std::string& name) const {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

void MeshSkin::SkinningMatrices(const std::vector<JointPose>& pose, std::vector<Mat4>& out) const {
    const size_t count = names.size();
    out.resize(count);
    // Model-space joints first (parents come first), then each times its inverse bind.
    for (size_t i = 0; i < count; ++i) {
        // A pose shorter than the skeleton is filled up from the rest pose: with 3 poses for 5
        // joints, joints 3 and 4 use rest[3] and rest[4].
        const JointPose& p = i < pose.size() ? pose[i] : rest[i];
        Mat4 local = glm::translate(Mat4(1.0f), p.position) * glm::mat4_cast(p.rotation);
        local = glm::scale(local, p.scale);
        out[i] = parents[i] >= 0 ? out[static_cast<size_t>(parents[i])] * local : local;
    }
    // This needs its own pass: children read their parent's plain model-space matrix above, and an
    // inverse bind already multiplied in would carry over to them.
    for (size_t i = 0; i < count; ++i) out[i] = out[i] * inverseBind[i];
}

const MeshClip* MeshData::FindClip(const std::string& name) const {
    for (const MeshClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

uint32_t MeshData::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Vec4 color) {
    vertices.push_back({position, normal, uv, color});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3& pa = vertices[a].position;
    Vec3 face = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    Vec3 normal = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    // A negative product means the winding faces against the summed normals, and swapping two
    // corners turns it. At zero the given order stays.
    if (glm::dot(face, normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::EndSubmesh() {
    // If the last submesh is {0, 6} and there are now 15 indices, the new one is {6, 9}.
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
