#pragma once

namespace game {

// Registers the loot manager, the pickups and the items of loot with the type registry, under
// their class names, and adds the content rules of loot.
void RegisterLootTypes();

}  // namespace game
