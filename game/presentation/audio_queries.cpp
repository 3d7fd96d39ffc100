/*
 * Reads the player through Game::Player() at each call and captures nothing, so a player that
 * appears or goes later is seen without setting the query again.
 */
#include "game/presentation/audio_queries.h"

#include "engine/core/scene_object.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/player/player_manager.h"
#include "game/presentation/main_menu_window.h"

namespace game {

AudioPlayerQuery DefaultAudioPlayerQuery() {
    return {
        []() -> Character* {
            const PlayerManager* player = Game::Player();
            return player ? player->Character() : nullptr;
        },
        [](Character& character, float radius) {
            return !EnemyTargetsInRadius(character, character.Owner().Position(), radius).empty();
        }};
}

// The cast matches by run-time class, so a class derived from MainMenuWindow counts too.
AudioWindowKind DefaultAudioWindowKind(const Window& window) {
    if (dynamic_cast<const MainMenuWindow*>(&window)) return AudioWindowKind::MainMenu;
    return AudioWindowKind::Other;
}

}  // namespace game
