/*
 * Finds the content directory by listing candidates from the executable's place and taking the
 * first that is a directory.
 */
#include "engine/app/content_location.h"

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

bool IsDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The first line of the build's note, or nothing.
fs::path SourceContent(const fs::path& executable) {
    // += appends without a separator, so "bin/game" looks for "bin/game.content".
    std::ifstream note(fs::path(executable) += ".content");
    std::string line;
    if (!note || !std::getline(note, line) || line.empty()) return {};
    return fs::path(line);
}

}  // namespace

fs::path LocateContent(const fs::path& executable, std::string_view folder) {
    std::vector<fs::path> candidates;
    if (!executable.empty()) {
        const fs::path dir = executable.parent_path();
        candidates.push_back(dir / "content");
        candidates.push_back(dir / ".." / "share" / fs::path(folder) / "content");
        if (fs::path source = SourceContent(executable); !source.empty())
            candidates.push_back(source);
    }
    // Added even without an executable, so the list is never empty and back() below is valid.
    candidates.push_back("content");
    for (const fs::path& c : candidates)
        if (IsDirectory(c)) return c.lexically_normal();
    return candidates.back();
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code error;
    // The link exists on Linux; where reading it fails, argv0 is made absolute against the working
    // directory, and a null argv0 gives an empty path.
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self;
    return argv0 ? fs::absolute(argv0, error) : fs::path();
}

}  // namespace engine
