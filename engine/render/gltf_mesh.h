#pragma once

#include <filesystem>
#include <string>

#include "engine/render/mesh_data.h"

namespace engine {

// Reads the triangles of every mesh in a glTF 2.0 file (.gltf with its buffers, or .glb) into one
// mesh in the engine's space: node transforms of the default scene are applied, the file's
// right-handed axes are mirrored onto the engine's left-handed ones, and each primitive becomes a
// submesh. Normals missing from the file are computed per face. Throws std::runtime_error with
// the file name and the reason when the file cannot be read or holds no triangles.
MeshData LoadGltfMesh(const std::filesystem::path& file);

}  // namespace engine
