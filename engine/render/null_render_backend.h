#pragma once

#include <cstdint>

#include "engine/render/render_backend.h"

namespace engine {

// Draws nothing; counts what it was given so that tests and headless runs can check the frames.
class NullRenderBackend final : public RenderBackend {
public:
    void Render(const RenderFrame& frame) override;
    bool NeedsOrder() const override { return false; }

    uint64_t Frames() const { return _frames; }
    // Drawables over all frames.
    uint64_t Submissions() const { return _submissions; }
    uint64_t LastFrameSubmissions() const { return _lastFrameSubmissions; }

private:
    uint64_t _frames = 0;
    uint64_t _submissions = 0;
    uint64_t _lastFrameSubmissions = 0;
};

}  // namespace engine
