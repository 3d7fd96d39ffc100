#pragma once

namespace game {

// Registers the player managers with the type registry, under their class names.
void RegisterPlayerTypes();

}  // namespace game
