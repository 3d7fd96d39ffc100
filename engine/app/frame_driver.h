#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// Who calls the frames of a run. On the desktop a loop here does, sleeping as each frame asks;
// in a browser its animation frames do, after the caller has returned, since the page must never
// be blocked. frame() runs one frame and returns the seconds to wait before the next (0: at once),
// or nothing once the run has ended; then finish() runs once and gives the exit code.
void DriveFrames(std::function<std::optional<double>()> frame, std::function<int()> finish);

// Tells whoever watches the run that a frame showing that scene was drawn, its input handled (a
// browser page keeps the time each scene was first shown; the desktop keeps nothing).
void FrameShown(std::string_view activeScene);

// Whether a window can be opened (a display on the desktop; always in a browser).
bool DisplayAvailable();

}  // namespace engine
