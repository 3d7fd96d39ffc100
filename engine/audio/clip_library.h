#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Finds clips by name: a sound file of that stem in one of the folders (the first folder that has
// one wins), read on first use and kept. Clips made in code are added by name.
class ClipLibrary {
public:
    static constexpr const char* kExtensions[] = {".wav", ".ogg", ".flac"};

    void SetFolders(std::vector<std::filesystem::path> folders);
    const std::vector<std::filesystem::path>& Folders() const { return _folders; }
    // Replaces a clip of the same name.
    void Add(std::shared_ptr<const AudioClip> clip);

    // Null, with one warning per name, when no folder has a readable file of that name. Names
    // come from content, so one that is not a plain file name (a path, "..") finds nothing.
    std::shared_ptr<const AudioClip> Find(const std::string& name);
    static bool IsClipName(const std::string& name);

    // Where clips are looked for: the content's audio folder, then the audio folder of the
    // content built beside the program (clips made at build time).
    static std::vector<std::filesystem::path> DefaultFolders(const std::filesystem::path& content);

private:
    std::vector<std::filesystem::path> _folders;
    std::map<std::string, std::shared_ptr<const AudioClip>> _clips;  // null: looked for, missing
};

}  // namespace engine
