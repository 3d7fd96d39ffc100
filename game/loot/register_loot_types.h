#pragma once

namespace game {

// Registers the loot managers with the type registry, under their class names.
void RegisterLootTypes();

}  // namespace game
