#include "engine/app/screenshot.h"

#include <stb_image_write.h>

#include "engine/core/log.h"

namespace engine {

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        LogError("No picture to write to {}", file.string());
        return false;
    }
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        LogError("Cannot write the screenshot {}", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
