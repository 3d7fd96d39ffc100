#pragma once

namespace game {

// Registers the run managers with the type registry, under their class names.
void RegisterRunTypes();

}  // namespace game
