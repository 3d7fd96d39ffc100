#pragma once

#include <vector>

#include "engine/render/gl/gl_render_backend.h"

namespace engine {

class World;

// The outlines the debug overlay draws: every live collider's surface (solid ones green,
// triggers yellow) and the active navigation mesh's polygon edges (cyan).
std::vector<DebugLine> DebugOverlayLines(const World& world);

}  // namespace engine
