#pragma once

namespace game {

// Registers the game core's components with the type registry, under their class names.
void RegisterCoreTypes();

}  // namespace game
