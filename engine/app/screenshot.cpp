/*
 * Encodes RGBA pixels as a PNG in memory, then writes the bytes to a file, so that a failed
 * encoding leaves the file untouched.
 */
#include "engine/app/screenshot.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

}  // namespace

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba) {
    // Four bytes a pixel: 2 by 3 needs exactly 24. The cast comes first so that the product is
    // computed as size_t, not int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        LogError("No picture to write to {}", file.string());
        return false;
    }
    std::vector<unsigned char> png;
    if (!stbi_write_png_to_func(Append, &png, width, height, 4, rgba.data(), width * 4)) {
        LogError("Cannot encode the screenshot {}", file.string());
        return false;
    }
    // Every step can fail (a full disk, a file that takes no data): each is checked, the close too.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    bool ok = out != nullptr;
    // errno is copied at once, since later calls may overwrite it.
    int error = ok ? 0 : errno;
    if (ok &&
        (std::fwrite(png.data(), 1, png.size(), out) != png.size() || std::fflush(out) != 0)) {
        ok = false;
        error = errno;
    }
    // fclose runs even after a failed write; ok is tested last so that the first error is the one
    // logged.
    if (out && std::fclose(out) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        LogError("Cannot write the screenshot {}: {}", file.string(),
                 std::error_code(error, std::generic_category()).message());
    return ok;
}

}  // namespace engine
