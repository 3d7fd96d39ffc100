#pragma once

namespace game {

// Registers the player managers and components with the type registry, under their class names.
void RegisterPlayerTypes();

}  // namespace game
