#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite_shapes.h"

namespace engine {

// The interface's icons, cut from the atlas the build draws from SVG (icons/Icons.png with
// Icons.atlas.json): found by name ("icon_gold") or by their index in the atlas ("8", as rich
// text's <sprite=8> names them). Read with stb on first use; a missing or broken atlas is
// reported once and leaves every icon unknown.
class IconAtlas {
public:
    static IconAtlas& Current();

    // The first folder holding an atlas is read; forgets what was read before.
    void SetDirectories(std::vector<std::filesystem::path> folders);
    // The content's icons folder, then the one the build makes beside the program.
    static std::vector<std::filesystem::path> DefaultFolders(const std::filesystem::path& content);

    // Null for a name that is no icon.
    const SpriteImage* Find(const std::string& name);
    size_t Count();
    uint64_t Generation() const { return _generation; }

    // Reads an atlas from its image and its placement file; throws std::runtime_error naming the
    // file and the field at fault.
    static std::map<std::string, SpriteImage> Read(const std::filesystem::path& image,
                                                   const std::filesystem::path& placement,
                                                   std::vector<std::string>& order);

private:
    void Load();

    std::vector<std::filesystem::path> _folders;
    bool _loaded = false;
    std::map<std::string, SpriteImage> _icons;
    std::vector<std::string> _order;  // by index
    uint64_t _generation = 0;
};

}  // namespace engine
