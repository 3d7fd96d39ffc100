/*
 * Draws simple sprite shapes in code as white RGBA images whose alpha carries the outline.
 * SpriteShape asks Distance how far each pixel centre lies from the edge and turns that into
 * coverage.
 */
#include "engine/render/sprite_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Distance (in pixels, negative inside) from a point to the shape, for a shape filling a square of
// the given size centred on the origin.
float Distance(std::string_view name, float x, float y, float size) {
    float r = size * 0.5f;
    if (name == "Circle") return std::hypot(x, y) - r;
    // A band around the circle of radius 0.8 r, reaching 0.2 r to either side: from 0.6 r to r.
    if (name == "Ring") return std::abs(std::hypot(x, y) - r * 0.8f) - r * 0.2f;
    if (name == "Diamond") return (std::abs(x) + std::abs(y) - r) * 0.70710678f;
    if (name == "RoundedRect") {
        float corner = r * 0.35f;
        // Measures to a box shrunk by the corner radius, then takes that radius off again. For
        // size 30, r is 15 and corner 5.25; the point (15, 0) gives qx = 5.25 and a distance of 0,
        // on the edge.
        float qx = std::abs(x) - (r - corner), qy = std::abs(y) - (r - corner);
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
               std::min(std::max(qx, qy), 0.0f) - corner;
    }
    return std::max(std::abs(x), std::abs(y)) - r;
}
}  // namespace

bool IsSpriteShape(std::string_view name) {
    return name.empty() || name == "Square" || name == "Circle" || name == "Ring" ||
           name == "Diamond" || name == "RoundedRect";
}

SpriteImage SpriteShape(std::string_view name, int size) {
    SpriteImage image;
    // Unknown names fall back to the square, where one white pixel is enough and size is ignored.
    if (!IsSpriteShape(name) || name.empty() || name == "Square") {
        image.width = image.height = 1;
        image.rgba = {255, 255, 255, 255};
        return image;
    }
    image.width = image.height = size;
    image.rgba.resize(static_cast<size_t>(size) * size * 4);
    float half = static_cast<float>(size) * 0.5f;
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            float x = static_cast<float>(col) + 0.5f - half;
            float y = half - (static_cast<float>(row) + 0.5f);
            // One pixel of soft edge inside the shape's outline.
            float d = Distance(name, x, y, static_cast<float>(size) - 2.0f);
            // An edge through the pixel centre (d = 0) gives half coverage, stored as 128; half a
            // pixel further in is opaque, further out clear.
            float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            uint8_t* p = &image.rgba[(static_cast<size_t>(row) * size + col) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    return image;
}

}  // namespace engine
