#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Sprites drawn from simple shapes instead of art files: "Circle", "Ring", "RoundedRect",
// "Diamond", and "" or "Square" for a plain rectangle. White with soft edges in the alpha, so
// renderers tint them with their colour.
struct SpriteImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
};

bool IsSpriteShape(std::string_view name);
// A plain rectangle for names that are not shapes.
SpriteImage SpriteShape(std::string_view name, int size = 64);

}  // namespace engine
