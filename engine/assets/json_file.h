#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/reflect/json_reader.h"

namespace engine {

// Reads and parses a whole JSON file; a problem is reported under label (the file as content
// names it) and gives nullopt.
std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const std::string& label,
                                 LoadErrors& errors);

}  // namespace engine
