#include "game/presentation/end_game_window.h"

#include "engine/core/scene_object.h"
#include "game/presentation/ui_manager.h"

namespace game {

void EndGameWindow::Open(const WindowArgs& args) {
    Window::Open(args);
    for (const ResultView& result : _results)
        if (engine::CanvasGroup* view = result.View.Get()) view->Owner().SetActive(false);
    StopRoutine(_sequence);
    const auto* end = dynamic_cast<const EndGameWindowArgs*>(&args);
    if (end) _sequence = StartRoutine(Sequence(end->Continue, end->Result));
}

engine::CanvasGroup* EndGameWindow::ShownView() const {
    for (const ResultView& result : _results)
        if (engine::CanvasGroup* view = result.View.Get(); view && view->Owner().ActiveSelf())
            return view;
    return nullptr;
}

engine::Routine EndGameWindow::Sequence(std::function<void()> onContinue, EndGameResult result) {
    UIManager* ui = Game::UI();
    if (engine::CanvasGroup* fader = _fader.Get()) {
        if (ui)
            ui->FadeIn(*fader, _fadeInTime);
        else
            fader->SetAlpha(1);
    }
    co_await engine::WaitRealSeconds{_fadeInTime};
    engine::Ref<engine::CanvasGroup> view;
    for (const ResultView& r : _results)
        if (r.Result == result) view = r.View;
    // With no entry for the result the view stays null and the waits still pass; of two entries
    // for the same result the later one wins.
    if (view) {
        view->Owner().SetActive(true);
        if (ui)
            ui->FadeIn(*view, _resultAppearTime);
        else
            view->SetAlpha(1);
    }
    co_await engine::WaitRealSeconds{_resultAppearTime};
    co_await engine::WaitRealSeconds{_showTime};
    if (onContinue) onContinue();
    if (view && ui) {
        ui->FadeOut(*view, _fadeOutTime);
        co_await engine::WaitRealSeconds{_fadeOutTime};
    }
    Close();
}

}  // namespace game
