/*
 * Lists the JSON files of a folder tree, sorted so that the result is repeatable.
 */
#include "game/core/tables/json_files.h"

#include <algorithm>
#include <system_error>

namespace game {
namespace fs = std::filesystem;

std::vector<fs::path> JsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code, a failed check counts as false instead of throwing.
    if (!fs::is_directory(folder, ec)) return files;
    for (auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace game
