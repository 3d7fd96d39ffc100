/*
 * Resolves mesh names in two stages: setting the folders only maps file stems to paths, and a mesh
 * is built or parsed when its name is first asked for. Find and FindCoarse keep their results,
 * failures included, in separate maps, while Load bypasses both. Setting the folders again
 * destroys the kept meshes, so pointers handed out earlier must not be used after that.
 */
#include "engine/render/mesh_library.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/render/gltf_mesh.h"
#include "engine/render/primitive_meshes.h"

namespace engine {

MeshLibrary& MeshLibrary::Current() {
    static MeshLibrary library;
    return library;
}

void MeshLibrary::SetDirectory(const std::filesystem::path& meshes) {
    SetDirectories({meshes});
}

std::vector<std::filesystem::path> MeshLibrary::DefaultFolders(
    const std::filesystem::path& content) {
    std::vector<std::filesystem::path> folders{content / "meshes"};
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Goes up from the program's own folder: /a/bin/game gives /a/content/meshes. If the link
    // cannot be read, the content's folder is the only one returned.
    if (!ec) folders.push_back(program.parent_path().parent_path() / "content" / "meshes");
    return folders;
}

std::vector<std::string> MeshLibrary::FileNames() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : _files) names.push_back(name);
    return names;
}

// Looks at indexed files alone, so the name of a primitive throws unless a file has it too. Read
// errors reach the caller instead of the log.
MeshData MeshLibrary::Load(const std::string& name) const {
    auto file = _files.find(name);
    if (file == _files.end()) throw std::runtime_error("No mesh file named '" + name + "'");
    return LoadGltfMesh(file->second);
}

void MeshLibrary::SetDirectories(const std::vector<std::filesystem::path>& folders) {
    _files.clear();
    _loaded.clear();
    _coarse.clear();
    ++_generation;
    for (const std::filesystem::path& meshes : folders) Index(meshes);
}

void MeshLibrary::Index(const std::filesystem::path& meshes) {
    std::error_code ec;
    // A folder that does not exist is skipped without a message.
    if (!std::filesystem::is_directory(meshes, ec)) return;
    // In path order, not the file system's: which of two meshes of one name is used (and the
    // colliders made of it) must not change from one machine to another.
    std::vector<std::filesystem::path> found;
    // With the error code, a failure ends the walk instead of throwing, and the files found until
    // then are still indexed.
    for (auto it = std::filesystem::recursive_directory_iterator(meshes, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        auto ext = it->path().extension();
        if (it->is_regular_file(ec) && (ext == ".gltf" || ext == ".glb"))
            found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    for (const std::filesystem::path& path : found) {
        // An existing entry is left alone, so earlier folders win over later ones. The stem is the
        // whole key: a/Rock.gltf and b/Rock.glb collide as "Rock".
        auto [at, added] = _files.emplace(path.stem().string(), path);
        if (!added)
            LogWarning("Mesh {} is in both {} and {}; the first in path order is used", at->first,
                       at->second.string(), path.string());
    }
}

const MeshData* MeshLibrary::Find(const std::string& name) {
    // Tests for an entry, not for a mesh: a stored null also returns here, without another read or
    // log line.
    if (auto it = _loaded.find(name); it != _loaded.end()) return it->second.get();
    std::unique_ptr<MeshData> mesh;
    // Primitives are tried first, so a file that shares a primitive's name is not reached from
    // here.
    if (auto primitive = PrimitiveMesh(name)) {
        mesh = std::make_unique<MeshData>(std::move(*primitive));
    } else if (auto file = _files.find(name); file != _files.end()) {
        try {
            mesh = std::make_unique<MeshData>(LoadGltfMesh(file->second));
        } catch (const std::exception& e) {
            LogError("{}", e.what());
        }
    } else {
        LogWarning("No mesh named '{}': neither a primitive nor a file in the meshes folder", name);
    }
    // The map owns the mesh through a pointer, so the returned address stays valid while other
    // names are added.
    return _loaded.emplace(name, std::move(mesh)).first->second.get();
}

const MeshData* MeshLibrary::FindCoarse(const std::string& name) {
    if (auto it = _coarse.find(name); it != _coarse.end()) return it->second.get();
    std::unique_ptr<MeshData> mesh;
    if (auto primitive = PrimitiveMesh(name, true)) {
        mesh = std::make_unique<MeshData>(std::move(*primitive));
    } else if (auto file = _files.find(name + "_Coarse"); file != _files.end()) {
        try {
            mesh = std::make_unique<MeshData>(LoadGltfMesh(file->second));
        } catch (const std::exception& e) {
            LogError("{}", e.what());
        }
    }
    // A null is stored without a warning when there is neither form, as a mesh may well have no
    // coarse one.
    return _coarse.emplace(name, std::move(mesh)).first->second.get();
}

}  // namespace engine
