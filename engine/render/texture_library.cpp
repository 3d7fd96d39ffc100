/*
 * Looks up PNG images by name in an ordered list of folders, decodes them to RGBA and keeps the
 * outcome of each lookup, failures included. Find searches the folders and calls Read on the first
 * match. Replacing the folders empties the store, so a pointer from Find lasts only until then.
 */
#include "engine/render/texture_library.h"

#include <stb_image.h>

#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

TextureLibrary& TextureLibrary::Current() {
    static TextureLibrary library;
    return library;
}

// Destroys the images Find handed out before; the raised generation lets holders of such pointers
// notice.
void TextureLibrary::SetDirectories(std::vector<std::filesystem::path> folders) {
    _folders = std::move(folders);
    _loaded.clear();
    ++_generation;
}

std::vector<std::filesystem::path> TextureLibrary::DefaultFolders(
    const std::filesystem::path& content) {
    std::vector<std::filesystem::path> folders{content / "textures"};
    std::error_code ec;
    // A program at /opt/game/bin/app adds /opt/game/content/textures. If the link cannot be read,
    // only the content's own folder is returned.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back(program.parent_path().parent_path() / "content" / "textures");
    return folders;
}

SpriteImage TextureLibrary::Read(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb convert to four channels, whatever count the file has and reports in
    // channels.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(file.string().c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!pixels)
        throw std::runtime_error("Cannot read the image " + file.string() + ": " +
                                 (stbi_failure_reason() ? stbi_failure_reason() : "unreadable"));
    SpriteImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4);
    return image;
}

const SpriteImage* TextureLibrary::Find(const std::string& name) {
    if (auto it = _loaded.find(name); it != _loaded.end()) return it->second.get();
    std::unique_ptr<SpriteImage> image;
    // Plain names only: a name is never a way out of the folders.
    const bool plain = !name.empty() && name.find_first_of("/\\.") == std::string::npos;
    for (const std::filesystem::path& folder : plain ? _folders : decltype(_folders){}) {
        const std::filesystem::path file = folder / (name + ".png");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        try {
            image = std::make_unique<SpriteImage>(Read(file));
        } catch (const std::exception& e) {
            LogError("{}", e.what());
        }
        // The first existing file settles the search even when it failed to decode, so later
        // folders are not tried.
        break;
    }
    // A null result is stored too, so a file added later is not seen until SetDirectories runs
    // again.
    return _loaded.emplace(name, std::move(image)).first->second.get();
}

}  // namespace engine
