#pragma once

namespace game {

enum class RunResult { Victory = 0, Defeat = 1 };

// The end of a run as the player sees it: the victory or defeat sequence, then the final results,
// whose closing leads back to the main menu.
void ShowRunEnd(RunResult result);

}  // namespace game
