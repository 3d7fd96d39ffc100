#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes RGBA pixels (rows from the top) to a PNG file; false, with the reason logged, if it
// cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba);

}  // namespace engine
