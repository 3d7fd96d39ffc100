#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <vector>

namespace engine::physics_detail {

// The arrays Bullet's mesh shape reads from; a base of the shape so they exist before it.
struct TriangleMeshStorage {
    TriangleMeshStorage(std::vector<btScalar> coordinates, std::vector<int> indices);
    std::vector<btScalar> coordinates;  // x, y, z per vertex
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
};

// A triangle mesh shape that owns its vertex and index arrays.
class OwnedTriangleMeshShape : private TriangleMeshStorage, public btBvhTriangleMeshShape {
public:
    OwnedTriangleMeshShape(std::vector<btScalar> coordinates, std::vector<int> indices);
};

}  // namespace engine::physics_detail
