/*
 * Counts each frame and adds its drawables to a running total, without drawing anything.
 */
#include "engine/render/null_render_backend.h"

#include "engine/render/render_frame.h"

namespace engine {

void NullRenderBackend::Render(const RenderFrame& frame) {
    ++_frames;
    _lastFrameSubmissions = frame.DrawableCount();
    _submissions += _lastFrameSubmissions;
}

}  // namespace engine
