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

// The playable character a new run (or practice) is played with: the one --character names, made
// the profile's choice as a pick in the menu would be, else the profile's. Null, with the reason
// logged, without stages or characters, or when the named one is locked.
const PlayableCharacter* NewRunCharacter(const char* what);

// Loads a training ground and, once it is in, closes every window and loads the player's
// character there: no difficulty, no stage counters, nothing saved of a run. False, with the
// reason logged, when the scene cannot be loaded.
bool StartPractice(const std::string& sceneName);
// What is wrong with the --practice scene (none in the content), or empty.
std::string LaunchPracticeProblem();

}  // namespace game
