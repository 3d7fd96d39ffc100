#pragma once

#include <filesystem>
#include <vector>

namespace game {

// The .json files under folder, subfolders included, sorted by path the way content loads them:
// an order that does not depend on the file system. Nothing for a missing folder.
std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder);

}  // namespace game
