/*
 * Collects triangles into two separate vertex and index lists, one per surface kind. Each call
 * appends a mesh with its own local indices, shifted to follow what the list already holds. A box
 * goes the same way, as eight corners and twelve triangles.
 */
#include "engine/nav/nav_geometry.h"

#include <array>
#include <stdexcept>

namespace engine {

void NavGeometry::Add(NavSurface surface, std::span<const Vec3> vertices,
                      std::span<const int> indices) {
    // Both checks run before anything is stored, so a refused mesh leaves the lists unchanged.
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("Navigation geometry needs three indices per triangle");
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size())
            throw std::invalid_argument("Navigation geometry index out of range");

    Triangles& into = surface == NavSurface::Walkable ? _walkable : _obstacles;
    // Taken before the vertices go in: with 8 already stored, local index 2 becomes 10.
    const int base = into.VertexCount();
    for (const Vec3& v : vertices) into.vertices.insert(into.vertices.end(), {v.x, v.y, v.z});
    for (int i : indices) into.indices.push_back(base + i);
}

void NavGeometry::AddBox(NavSurface surface, Vec3 center, Vec3 halfExtents, Quat rotation) {
    std::array<Vec3, 8> corners;
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 is (+x, -y, +z).
    for (int i = 0; i < 8; ++i) {
        Vec3 local{(i & 1) ? halfExtents.x : -halfExtents.x,
                   (i & 2) ? halfExtents.y : -halfExtents.y,
                   (i & 4) ? halfExtents.z : -halfExtents.z};
        corners[static_cast<size_t>(i)] = center + rotation * local;
    }
    // (b - a) x (c - a) points out of the box, so that its top counts as floor.
    static constexpr std::array<int, 36> kFaces = {
        0, 4, 6, 0, 6, 2,  // -x
        1, 3, 7, 1, 7, 5,  // +x
        0, 1, 5, 0, 5, 4,  // -y
        2, 6, 7, 2, 7, 3,  // +y
        0, 2, 3, 0, 3, 1,  // -z
        4, 5, 7, 4, 7, 6,  // +z
    };
    Add(surface, corners, kFaces);
}

}  // namespace engine
