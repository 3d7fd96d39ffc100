#pragma once

#include <functional>

namespace game {

class Character;
class Window;

// What the audio manager asks of the run's player. The player and weapons code answers it; until
// it is set there is no player character, so nothing is a player's hit and combat never starts.
struct AudioPlayerQuery {
    // The player's character, or null while there is none.
    std::function<Character*()> PlayerCharacter;
    // Whether an enemy of the character is within radius of its position.
    std::function<bool(Character& character, float radius)> EnemiesNear;
};

// How the audio manager treats a window that opens or closes.
enum class AudioWindowKind {
    MainMenu,  // opening it plays the "MainMenu" preset
    Silent,    // talent draw, end of run, statistics: no sound
    Other,     // "WindowOpened" on opening and on closing
};

// Tells the kind of a window; the window classes answer it. Until it is set every window is an
// ordinary one.
using AudioWindowKindQuery = std::function<AudioWindowKind(const Window& window)>;

}  // namespace game
