#pragma once

#include <string>

namespace game {

class Difficulty;

// The difficulty a new run is played on: the one named on the command line, else, for a run
// started from the command line, the easiest enabled one, else the profile's choice. Null (with
// the reason logged) when a named one does not exist.
Difficulty* NewRunDifficulty();

// What is wrong with the difficulty the command line names (none of the loaded content's
// difficulties table), or empty.
std::string LaunchDifficultyProblem();

// Loads a training ground and, once it is in, closes every window and loads the player's
// character there: no difficulty, no stage counters, nothing saved of a run. False, with the
// reason logged, when the scene cannot be loaded.
bool StartPractice(const std::string& sceneName);
// What is wrong with the --practice scene (none in the content), or empty.
std::string LaunchPracticeProblem();

}  // namespace game
