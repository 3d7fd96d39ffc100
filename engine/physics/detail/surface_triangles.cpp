/*
 * Turns boxes, capsules, spheres and index meshes into triangles appended to a shared pair of
 * vertex and index lists. Each function notes the vertex count before adding its own, and offsets
 * its indices by it, so several shapes can follow one another in the same lists. Boxes and meshes
 * go through a matrix that may mirror, in which case two corners of each triangle are swapped;
 * capsules take only a rotation and a centre.
 */
#include "engine/physics/detail/surface_triangles.h"

#include <cmath>

namespace engine::physics_detail {
namespace {

constexpr int kSegments = 8;
// Latitudes of the rings of one half sphere, from the pole down to the equator.
constexpr float kLatitudes[] = {60.0f, 30.0f, 0.0f};

int Base(const std::vector<Vec3>& vertices) {
    return static_cast<int>(vertices.size());
}

void AddTriangle(std::vector<int>& indices, int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

// Capsule axis along local Y turned onto X or Z by a cyclic swap of components, which keeps the
// winding.
Vec3 OntoAxis(Vec3 p, int axis) {
    // The capsule's axis (0, 1, 0) becomes (1, 0, 0) for axis 0 and (0, 0, 1) for axis 2.
    if (axis == 0) return {p.y, p.z, p.x};
    if (axis == 2) return {p.z, p.x, p.y};
    return p;
}

}  // namespace

void AppendBoxTriangles(const Mat4& toWorld, Vec3 center, Vec3 size, std::vector<Vec3>& vertices,
                        std::vector<int>& indices) {
    const Vec3 half = size * 0.5f;
    // A negative determinant means the frame mirrors, for example a scale of (-1, 1, 1), which
    // would turn every triangle inside out.
    const bool mirrored = glm::determinant(Mat4(toWorld)) < 0;
    for (int a = 0; a < 3; ++a) {
        for (float s : {1.0f, -1.0f}) {
            Vec3 n(0), u(0), v(0);
            n[a] = s * half[a];
            u[(a + 1) % 3] = half[(a + 1) % 3];
            v[(a + 2) % 3] = half[(a + 2) % 3];
            if (s < 0) std::swap(u, v);  // keeps u x v along the outward normal
            // Faces share no vertices, so a box adds 24 vertices and 12 triangles. For the +X face
            // u runs along Y and v along Z, so u x v points to +X; the corners go round in that
            // sense and split into two triangles along a diagonal.
            const int base = Base(vertices);
            for (Vec3 corner : {n - u - v, n + u - v, n + u + v, n - u + v})
                vertices.push_back(TransformPoint(toWorld, center + corner));
            if (mirrored) {
                AddTriangle(indices, base, base + 2, base + 1);
                AddTriangle(indices, base, base + 3, base + 2);
            } else {
                AddTriangle(indices, base, base + 1, base + 2);
                AddTriangle(indices, base, base + 2, base + 3);
            }
        }
    }
}

void AppendCapsuleTriangles(Vec3 center, Quat rotation, int axis, float radius, float halfLength,
                            std::vector<Vec3>& vertices, std::vector<int>& indices) {
    auto place = [&](Vec3 local) { return center + rotation * OntoAxis(local, axis); };
    const int top = Base(vertices);
    vertices.push_back(place({0, halfLength + radius, 0}));

    // Rings from the top pole to the bottom one; a sphere shares its equator.
    std::vector<std::pair<float, float>> rings;  // (latitude, offset along the axis)
    for (float lat : kLatitudes) rings.emplace_back(lat, halfLength);
    // Walks the latitudes backwards to mirror the upper half. A capsule gets six rings, with an
    // equator at each end of the cylinder; a sphere gets five, since a second equator would
    // coincide with the first and leave triangles of no area between them.
    for (int i = 2; i >= 0; --i)
        if (kLatitudes[i] != 0.0f || halfLength > 0.0f)
            rings.emplace_back(-kLatitudes[i], -halfLength);

    const int firstRing = Base(vertices);
    for (auto [lat, offset] : rings) {
        const float rad = glm::radians(lat);
        for (int j = 0; j < kSegments; ++j) {
            const float phi = glm::two_pi<float>() * static_cast<float>(j) / kSegments;
            vertices.push_back(
                place({radius * std::cos(rad) * std::cos(phi), radius * std::sin(rad) + offset,
                       radius * std::cos(rad) * std::sin(phi)}));
        }
    }
    const int bottom = Base(vertices);
    vertices.push_back(place({0, -halfLength - radius, 0}));

    auto ring = [&](size_t r, int j) {
        // The modulo closes the ring: for the last segment, j + 1 is 8 and wraps to vertex 0.
        return firstRing + static_cast<int>(r) * kSegments + (j % kSegments);
    };
    for (int j = 0; j < kSegments; ++j) {
        // The fans at the poles and the two triangles per segment between neighbouring rings close
        // the surface: 96 triangles on 50 vertices for a capsule, 80 on 42 for a sphere.
        AddTriangle(indices, top, ring(0, j + 1), ring(0, j));
        for (size_t r = 0; r + 1 < rings.size(); ++r) {
            AddTriangle(indices, ring(r, j), ring(r, j + 1), ring(r + 1, j + 1));
            AddTriangle(indices, ring(r, j), ring(r + 1, j + 1), ring(r + 1, j));
        }
        AddTriangle(indices, ring(rings.size() - 1, j), ring(rings.size() - 1, j + 1), bottom);
    }
}

void AppendMeshTriangles(const Mat4& toWorld, Vec3 offset, const std::vector<Vec3>& meshVertices,
                         const std::vector<int>& meshIndices, std::vector<Vec3>& vertices,
                         std::vector<int>& indices) {
    const int base = Base(vertices);
    const bool mirrored = glm::determinant(Mat4(toWorld)) < 0;
    for (Vec3 v : meshVertices) vertices.push_back(TransformPoint(toWorld, v + offset));
    // An incomplete triple at the end of the indices is ignored.
    for (size_t i = 0; i + 2 < meshIndices.size(); i += 3) {
        if (mirrored)
            AddTriangle(indices, base + meshIndices[i], base + meshIndices[i + 2],
                        base + meshIndices[i + 1]);
        else
            AddTriangle(indices, base + meshIndices[i], base + meshIndices[i + 1],
                        base + meshIndices[i + 2]);
    }
}

}  // namespace engine::physics_detail
