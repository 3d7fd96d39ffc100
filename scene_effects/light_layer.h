#pragma once

namespace scene_effects {

// The physics layer of light volumes and proxies; it meets only itself, so the lighting's
// sensors never touch the simulation's bodies and queries can leave them out.
inline constexpr int LIGHT_LAYER = 30;

}  // namespace scene_effects
