#include "engine/assets/json_file.h"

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

}  // namespace engine
