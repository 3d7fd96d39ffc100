#pragma once

namespace game {

// Content rules of progression: a quest's talent rewards are permanent talents that survive a
// reset; the learning window's nodes are talents of the permanent table; a character's run table
// holds no permanent talent.
void AddProgressionContentChecks();

}  // namespace game
