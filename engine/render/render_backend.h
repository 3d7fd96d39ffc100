#pragma once

namespace engine {

struct RenderFrame;

// Draws a gathered frame. The null backend serves tests and headless runs, a GPU one the window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const RenderFrame& frame) = 0;
};

}  // namespace engine
