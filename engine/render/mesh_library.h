#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

// The meshes renderers name: the built-in primitives, then the glTF files of the meshes folders
// by file name without extension ("meshes/SM_Rock.gltf" is "SM_Rock"), read on first use. A name
// that is neither, or a file that cannot be read, is reported once and drawn as nothing.
class MeshLibrary {
public:
    static MeshLibrary& Current();

    // Indexes the glTF files below the folders (recursively), the first folder's first; forgets
    // what was read before.
    void SetDirectory(const std::filesystem::path& meshes);
    void SetDirectories(const std::vector<std::filesystem::path>& folders);
    // The content's meshes folder, then the one the build makes beside the program (models are
    // made from recipes at build time).
    static std::vector<std::filesystem::path> DefaultFolders(const std::filesystem::path& content);
    // Every indexed file by name, for checking them all.
    std::vector<std::string> FileNames() const;
    // Reads the named file now, whatever was read before; throws std::runtime_error with the file
    // and the field at fault.
    MeshData Load(const std::string& name) const;
    // Null when the mesh is missing or broken.
    const MeshData* Find(const std::string& name);
    // The coarse form of a curved primitive, or the file "<name>_Coarse", for drawing it small
    // and into shadows; null for meshes without one.
    const MeshData* FindCoarse(const std::string& name);
    // Changes whenever the meshes read so far are forgotten, so that copies made of them (on a
    // GPU) can be dropped too.
    uint64_t Generation() const { return _generation; }

private:
    void Index(const std::filesystem::path& folder);

    std::map<std::string, std::filesystem::path> _files;
    // Null entries remember failures, so each is reported once.
    std::map<std::string, std::unique_ptr<MeshData>, std::less<>> _loaded;
    std::map<std::string, std::unique_ptr<MeshData>, std::less<>> _coarse;
    uint64_t _generation = 0;
};

}  // namespace engine
