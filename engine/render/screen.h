#pragma once

namespace engine {

// Size of the drawable surface in pixels. The application shell sets it from the window (or the
// headless default); cameras and the interface read it.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int Width();
    static int Height();
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    // Throws std::invalid_argument unless both are positive.
    static void SetSize(int width, int height);
};

}  // namespace engine
