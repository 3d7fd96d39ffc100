/*
 * Holds the one screen size shared by the whole program.
 */
#include "engine/render/screen.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
}  // namespace

int Screen::Width() {
    return g_width;
}

int Screen::Height() {
    return g_height;
}

void Screen::SetSize(int width, int height) {
    // Checked before either value is written, so a refused size leaves the old one, and Aspect()
    // never divides by zero.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Screen size must be positive, got " + std::to_string(width) +
                                    "x" + std::to_string(height));
    g_width = width;
    g_height = height;
}

}  // namespace engine
