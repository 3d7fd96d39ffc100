#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// A digest of every file under the content directory, by relative path and bytes, in path order
// (never the file system's own order): two copies of the same content hash alike anywhere.
uint64_t HashContentDirectory(const std::filesystem::path& directory);

}  // namespace engine
