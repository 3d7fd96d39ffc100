#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class NavSurface { Walkable, Obstacle };

// World-space triangles a navigation mesh is built from. Walkable triangles are surfaces agents
// may stand on (where their slope allows); obstacle triangles block walking through the volume
// they enclose, however thin or low they are.
class NavGeometry {
public:
    struct Triangles {
        std::vector<float> vertices;  // x, y, z per vertex
        std::vector<int> indices;     // three per triangle
        int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
        int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    };

    // Indices refer to the given vertices; throws std::invalid_argument when they do not.
    void Add(NavSurface surface, std::span<const Vec3> vertices, std::span<const int> indices);
    // A box of the given half extents, rotated about its centre.
    void AddBox(NavSurface surface, Vec3 center, Vec3 halfExtents, Quat rotation = kIdentity);

    const Triangles& Walkable() const { return _walkable; }
    const Triangles& Obstacles() const { return _obstacles; }
    bool Empty() const { return _walkable.indices.empty() && _obstacles.indices.empty(); }

private:
    Triangles _walkable;
    Triangles _obstacles;
};

}  // namespace engine
