#pragma once

namespace game {

// Registers the progression managers with the type registry, under their class names.
void RegisterProgressionTypes();

}  // namespace game
