#pragma once

namespace game {

enum class RunResult { Victory = 0, Defeat = 1 };

// The end of a run as the player sees it. Until the end-of-run and statistics windows exist it
// goes straight on to their continuation: back to the main menu.
void ShowRunEnd(RunResult result);

}  // namespace game
