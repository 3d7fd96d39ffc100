#pragma once

namespace game {

// Content rules of loot: a chest that offers items has a socket for each of them.
void AddLootContentChecks();

}  // namespace game
