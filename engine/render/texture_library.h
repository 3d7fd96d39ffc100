#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite_shapes.h"

namespace engine {

// Image textures by name: the PNG files of the textures folders ("textures/T_Moss.png" is
// "T_Moss"), read with stb on first use as RGBA rows from the top. A missing or unreadable file
// is reported once and found as nothing.
class TextureLibrary {
public:
    static TextureLibrary& Current();

    // The first folder holding a name wins; forgets what was read before.
    void SetDirectories(std::vector<std::filesystem::path> folders);
    // The content's textures folder, then the one the build makes beside the program.
    static std::vector<std::filesystem::path> DefaultFolders(const std::filesystem::path& content);

    const SpriteImage* Find(const std::string& name);
    uint64_t Generation() const { return _generation; }

    // Reads a PNG (or another image stb reads); throws std::runtime_error naming the file.
    static SpriteImage Read(const std::filesystem::path& file);

private:
    std::vector<std::filesystem::path> _folders;
    // Null entries remember failures, so each is reported once.
    std::map<std::string, std::unique_ptr<SpriteImage>, std::less<>> _loaded;
    uint64_t _generation = 0;
};

}  // namespace engine
