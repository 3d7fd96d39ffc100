#pragma once

namespace scene_effects {

// Registers the scene components under their class names, for content to name.
void RegisterSceneEffectsTypes();

}  // namespace scene_effects
