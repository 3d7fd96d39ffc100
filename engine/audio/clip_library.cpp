/*
 * Turns a clip name into a loaded clip and remembers the answer, found or not, in _clips. Find
 * checks the name, then tries the folders in order and the extensions within each. A miss is
 * stored as null, so the disk is not searched again for that name until SetFolders drops the
 * misses or Add supplies the clip.
 */
#include "engine/audio/clip_library.h"

#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

void ClipLibrary::SetFolders(std::vector<fs::path> folders) {
    _folders = std::move(folders);
    // Names that were missing may be found in the new folders.
    std::erase_if(_clips, [](const auto& entry) { return entry.second == nullptr; });
}

void ClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    if (clip) _clips[clip->Name()] = std::move(clip);
}

bool ClipLibrary::IsClipName(const std::string& name) {
    // Refusing a leading dot shuts out "..", and the loop below lets no path separator through, so
    // "step-01" passes and "sfx/step" does not.
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '_' || c == '-' || c == '.' || c == ' ';
        if (!plain) return false;
    }
    return true;
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(const std::string& name) {
    if (auto it = _clips.find(name); it != _clips.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    if (!IsClipName(name)) {
        LogWarning("[Audio] '{}' is not a clip name", name);
    } else {
        for (const fs::path& folder : _folders) {
            for (const char* extension : kExtensions) {
                fs::path file = folder / (name + extension);
                std::error_code ec;
                if (!fs::is_regular_file(file, ec)) continue;
                std::string error;
                clip = AudioClip::Load(file, error);
                if (!clip) LogWarning("[Audio] The clip {} {}", file.string(), error);
                // The first file present settles this folder: an unreadable .wav hides an .ogg
                // beside it, but the next folder is still tried.
                break;
            }
            if (clip) break;
        }
        if (!clip) LogWarning("[Audio] No clip named '{}' was found", name);
    }
    _clips[name] = clip;
    return clip;
}

std::vector<fs::path> ClipLibrary::DefaultFolders(const fs::path& content) {
    std::vector<fs::path> folders{content / "audio"};
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    // A program at /opt/game/bin/app gives /opt/game/content/audio; where the link cannot be read,
    // only the first folder is returned.
    if (!ec) folders.push_back(program.parent_path().parent_path() / "content" / "audio");
    return folders;
}

}  // namespace engine
