/*
 * Lists the JSON files of a folder and parses one file at a time. Too large, unreadable and
 * malformed files end alike, with one error under the caller's label and nullopt, so a caller
 * needs to test only the result.
 */
#include "engine/assets/json_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/reflect/json_text.h"

namespace engine {

std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const std::string& label,
                                 LoadErrors& errors) {
    std::error_code ec;
    // On failure file_size sets ec and returns the largest value of its type. Without the ec test
    // below, a missing file would be reported as a huge one instead of as unreadable.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Refused before it is read: a huge file would only be refused after filling the memory.
    if (!ec && size > kJsonMaxBytes) {
        errors.Add({label, "", "",
                    fmt::format("is {} bytes, more than the {} MB a content file may have", size,
                                kJsonMaxBytes >> 20)});
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.Add({label, "", "", "cannot be read"});
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<Json> json = ParseJson(text.str(), &error);
    if (!json) errors.Add({label, "", "", "is " + error});
    return json;
}

std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return files;
    // A folder that cannot be opened sets ec and yields the end iterator, so the list stays empty.
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
