#pragma once

namespace engine {

struct RenderFrame;

// Draws a gathered frame. The null backend serves tests and headless runs, a GPU one the window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const RenderFrame& frame) = 0;
    // Whether the frame's lists must come in drawing order; a backend that only counts them
    // spares the sorting.
    virtual bool NeedsOrder() const { return true; }
};

}  // namespace engine
