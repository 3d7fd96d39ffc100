#pragma once

namespace engine {

// The world's lists of live render components (Component::LiveKind), which the frame gathers.
enum RenderKind : int {
    kRenderKindRenderer = 1,
    kRenderKindLight = 2,
    kRenderKindCamera = 3,
    kRenderKindParticles = 4,
    kRenderKindText = 5,
};

}  // namespace engine
