#include "engine/assets/json_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const std::string& label,
                                 LoadErrors& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.Add({label, "", "", "cannot be read"});
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        errors.Add({label, "", "", std::string("is not valid JSON: ") + e.what()});
        return std::nullopt;
    }
}

std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return files;
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
