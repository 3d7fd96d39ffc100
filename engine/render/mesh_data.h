#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 color{1.0f};  // multiplies the material's colour
};

// Up to four joints move a vertex; the weights sum to one.
struct SkinWeights {
    std::array<uint16_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

// A joint's local pose: translation, rotation and scale relative to its parent joint.
struct JointPose {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1.0f};
};

// The bones of a skinned mesh, parents before children. A joint's matrix is its model-space pose
// times its inverse bind matrix, so that the rest pose gives identities.
struct MeshSkin {
    // Joints a skinned mesh may have: the vertex shader's array of matrices.
    static constexpr size_t kMaxJoints = 48;

    std::vector<std::string> names;
    std::vector<int> parents;  // -1 for a root; always lower than the joint's own index
    std::vector<Mat4> inverseBind;
    std::vector<JointPose> rest;

    bool Empty() const { return names.empty(); }
    int Find(const std::string& name) const;
    // Model-space skinning matrices of a pose (one per joint, in joint order).
    void SkinningMatrices(const std::vector<JointPose>& pose, std::vector<Mat4>& out) const;
};

// One animated property of one joint over time, as the file keeps it.
struct ClipChannel {
    enum class Path { Translation, Rotation, Scale };
    enum class Interpolation { Step, Linear, CubicSpline };
    int joint = 0;
    Path path = Path::Rotation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;  // rising
    std::vector<Vec4> values;  // per key (three per key for cubic splines: in, value, out)
};

// A named animation of a skinned mesh's joints.
struct MeshClip {
    std::string name;
    float length = 0;
    std::vector<ClipChannel> channels;
};

// Triangles in the engine's space (left-handed, Y up, metres), each stored so that the cross
// product of its first two edges points out of its front face. Every submesh is drawn with one
// material of the renderer, in order. A skinned mesh also has a skin, weights parallel to its
// vertices and the clips of its file.
struct MeshData {
    struct Submesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Submesh> submeshes;
    MeshSkin skin;
    std::vector<SkinWeights> weights;
    std::vector<MeshClip> clips;

    bool Skinned() const { return !skin.Empty() && weights.size() == vertices.size(); }
    const MeshClip* FindClip(const std::string& name) const;

    // Appends a triangle, turned so that its front faces the way its vertex normals point.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0), Vec4 color = Vec4(1.0f));
    // Closes the indices added since the last submesh into a new one.
    void EndSubmesh();
    // Smallest box holding every vertex; zero for an empty mesh.
    void Bounds(Vec3& min, Vec3& max) const;
};

}  // namespace engine
