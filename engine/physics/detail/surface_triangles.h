#pragma once

#include <vector>

#include "engine/core/math.h"

// Coarse surface meshes of collider shapes for the navigation mesh builder. Every triangle winds
// so that (b - a) x (c - a) points out of the shape.
namespace engine::physics_detail {

// A box of the given size centred on `center` in the frame of `toWorld` (scale included).
void AppendBoxTriangles(const Mat4& toWorld, Vec3 center, Vec3 size, std::vector<Vec3>& vertices,
                        std::vector<int>& indices);

// A capsule whose cylinder runs halfLength either way of `center` along `axis` (0, 1, 2 = X, Y, Z
// of `rotation`); halfLength 0 gives a sphere.
void AppendCapsuleTriangles(Vec3 center, Quat rotation, int axis, float radius, float halfLength,
                            std::vector<Vec3>& vertices, std::vector<int>& indices);

// Triangles given by index triples in the frame of `toWorld`; a mirroring frame flips the winding
// back outward.
void AppendMeshTriangles(const Mat4& toWorld, Vec3 offset, const std::vector<Vec3>& meshVertices,
                         const std::vector<int>& meshIndices, std::vector<Vec3>& vertices,
                         std::vector<int>& indices);

}  // namespace engine::physics_detail
