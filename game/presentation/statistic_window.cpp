#include "game/presentation/statistic_window.h"

#include "game/core/game.h"
#include "game/run/stage_manager.h"

namespace game {

void StatisticWindow::Open(const WindowArgs& args) {
    if (Active()) return;
    const auto* statistics = dynamic_cast<const StatisticWindowArgs*>(&args);
    _finalResults = statistics && statistics->FinalResults;
    InfoWindow::Open(args);
}

void StatisticWindow::Close() {
    const bool final = _finalResults && Active();
    InfoWindow::Close();
    if (!final) return;
    _finalResults = false;
    // Closed first, so that the game is unpaused before the hub's load begins.
    StageManager* stage = Game::Stage();
    if (!stage) {
        Game::Restart();
        return;
    }
    stage->Transition(TransitionDirection::In, [] { Game::Restart(); });
}

}  // namespace game
