/*
 * Runs a game's frames in a blocking loop on the desktop and tells whether a display is there.
 */
#include "engine/app/frame_driver.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {

void DriveFrames(std::function<std::optional<double>()> frame, std::function<int()> finish) {
    while (std::optional<double> wait = frame()) {
        if (*wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(*wait));
    }
    finish();
}

void FrameShown(std::string_view) {}

bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
}

}  // namespace engine
