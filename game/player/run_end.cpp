#include "game/player/run_end.h"

#include "engine/core/log.h"
#include "game/core/game.h"
#include "game/player/player_manager.h"
#include "game/presentation/end_game_window.h"
#include "game/presentation/statistic_window.h"
#include "game/presentation/ui_manager.h"

namespace game {

void ShowRunEnd(RunResult result) {
    engine::LogInfo("[PlayerManager] {}: the run is over",
                    result == RunResult::Victory ? "Victory" : "Defeat");
    UIManager* ui = Game::UI();
    EndGameWindow* window = ui ? ui->Find<EndGameWindow>() : nullptr;
    if (!window) {
        // No windows to show it: straight back to the menu.
        Game::Restart();
        return;
    }
    auto showResults = [] {
        if (UIManager* manager = Game::UI())
            manager->OpenWindow<StatisticWindow>(StatisticWindowArgs(Game::Player(), true));
    };
    // The run is over: whatever was asked of it goes (the revival offer that was refused, say),
    // and a sequence still playing starts afresh.
    ui->CloseAll();
    ui->OpenWindow<EndGameWindow>(EndGameWindowArgs(showResults, result == RunResult::Victory
                                                                     ? EndGameResult::Victory
                                                                     : EndGameResult::Defeat));
}

}  // namespace game
