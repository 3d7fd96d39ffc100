#pragma once

#include <string>

namespace game {

class Difficulty;
struct PlayableCharacter;
class PlayableCharacterTable;

// The difficulty a new run is played on: the one named on the command line, else, for a run
// started from the command line, the easiest enabled one, else the profile's choice. Null (with
// the reason logged) when a named one does not exist.
Difficulty* NewRunDifficulty();

// What is wrong with the difficulty the command line names (none of the loaded content's
// difficulties table), or empty.
std::string LaunchDifficultyProblem();
// Why the difficulty the command line names cannot be played yet (its quests are not complete),
// or empty. Known only once the game is installed.
std::string LockedDifficultyProblem();

// The row of the table that --character names; null when it names none or is not given.
const PlayableCharacter* LaunchCharacter(const PlayableCharacterTable& table);
// What is wrong with the character the command line names (none of the playable characters
// table), or empty.
std::string LaunchCharacterProblem();

// Starts a new run on stage 0, as the run checkpoint's New() does: the player input comes on,
// the stage manager gets the difficulty and loads the first stage, and once it is in every window
// closes and the player's character is loaded. False, with the reason logged, when no run starts.
//
// Until the run checkpoint exists this stands in for it, and nothing is written to disk.
bool StartNewRun();

// Loads a training ground and, once it is in, closes every window and loads the player's
// character there: no difficulty, no stage counters, nothing saved of a run. False, with the
// reason logged, when the scene cannot be loaded.
bool StartPractice(const std::string& sceneName);
// What is wrong with the --practice scene (none in the content), or empty.
std::string LaunchPracticeProblem();

}  // namespace game
