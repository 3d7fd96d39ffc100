#pragma once

namespace game {

// Lets content name every component and data asset of the game and of the vell tools.
void RegisterGameTypes();

}  // namespace game
