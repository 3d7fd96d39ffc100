/*
 * Moves the caller's arrays into the storage base before Bullet's shape is constructed from them.
 */
#include "engine/physics/detail/triangle_mesh_shape.h"

namespace engine::physics_detail {

// The array keeps raw pointers into both vectors, so it is initialised after them and neither may
// reallocate later. Sizes are divided by three: nine coordinates make three vertices.
TriangleMeshStorage::TriangleMeshStorage(std::vector<btScalar> coords, std::vector<int> idx)
    : coordinates(std::move(coords)),
      indices(std::move(idx)),
      array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
            static_cast<int>(coordinates.size() / 3), coordinates.data(), 3 * sizeof(btScalar)) {}

OwnedTriangleMeshShape::OwnedTriangleMeshShape(std::vector<btScalar> coordinates,
                                               std::vector<int> indices)
    : TriangleMeshStorage(std::move(coordinates), std::move(indices)),
      btBvhTriangleMeshShape(&array, true) {}

}  // namespace engine::physics_detail
