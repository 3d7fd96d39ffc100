#pragma once

#include <functional>

namespace game {

class Character;
class Window;

// What the audio manager asks of the run's player, answered by the player and weapons code.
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

// Tells the kind of a window, from its class.
using AudioWindowKindQuery = std::function<AudioWindowKind(const Window& window)>;

// The answers the audio manager starts with: the player is the player manager's character, enemies
// are those of the combat code's enemy query, and the main menu is the main menu window. The talent
// draw, end-of-run and statistics windows are not built yet: until they are, no window is a silent
// one.
AudioPlayerQuery DefaultAudioPlayerQuery();
AudioWindowKind DefaultAudioWindowKind(const Window& window);

}  // namespace game
