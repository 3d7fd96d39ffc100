#pragma once

#include <optional>
#include <string_view>

#include "engine/render/mesh_data.h"

namespace engine {

// The built-in meshes content names without a file, centred on the origin:
//   "Box"       a 1 m cube
//   "Sphere"    1 m across
//   "Capsule"   2 m tall, 1 m across (the shape of a standing character)
//   "Cylinder"  2 m tall, 1 m across
//   "Plane"     10 m square in XZ, facing up
//   "Ramp"      a 1 m wedge rising towards +Z (the slope faces up and back along -Z)
// Each is one submesh. None for any other name. The curved ones also come coarse, for when they
// cover only a few pixels; the coarse form of the others is none.
std::optional<MeshData> PrimitiveMesh(std::string_view name, bool coarse = false);

}  // namespace engine
