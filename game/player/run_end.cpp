#include "game/player/run_end.h"

#include "engine/core/log.h"
#include "game/core/game.h"

namespace game {

void ShowRunEnd(RunResult result) {
    engine::LogInfo("[PlayerManager] {}: the run is over",
                    result == RunResult::Victory ? "Victory" : "Defeat");
    Game::Restart();
}

}  // namespace game
