#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/json_reader.h"

namespace engine {

// Reads and parses a whole JSON file; a problem is reported under label (the file as content
// names it) and gives nullopt.
std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const std::string& label,
                                 LoadErrors& errors);

// The .json files under folder, subfolders included, sorted by path: an order that does not
// depend on the file system. Nothing for a missing folder.
std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder);

}  // namespace engine
