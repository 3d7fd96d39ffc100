#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/field.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas_group.h"
#include "game/presentation/window.h"

namespace game {

enum class EndGameResult { Victory = 0, Defeat = 1 };
constexpr std::array<engine::EnumName<EndGameResult>, 2> EnumNames(EndGameResult) {
    return {{{EndGameResult::Victory, "Victory"}, {EndGameResult::Defeat, "Defeat"}}};
}

struct EndGameWindowArgs : WindowArgs {
    EndGameWindowArgs(std::function<void()> onContinue, EndGameResult result)
        : Continue(std::move(onContinue)), Result(result) {}
    std::function<void()> Continue;
    EndGameResult Result = EndGameResult::Victory;
};

// The short sequence at the end of a run, on real time (the game stands still behind it): the
// shade fades in, the result's view appears and stays a moment, then the continue action runs and
// the window goes. Opening it again starts the sequence afresh.
class EndGameWindow : public Window {
public:
    struct ResultView {
        EndGameResult Result = EndGameResult::Victory;
        engine::Ref<engine::CanvasGroup> View;

        template <class V>
        void Visit(V& v) {
            v("Result", Result);
            v("View", View);
        }
    };

    void Open(const WindowArgs& args) override;
    // The sequence is running.
    bool Playing() const { return _sequence.IsRunning(); }
    // The view of the result shown, if any.
    engine::CanvasGroup* ShownView() const;

    template <class V>
    void Visit(V& v) {
        Window::Visit(v);
        v("_fader", _fader);
        v("_results", _results);
        v("_fadeInTime", _fadeInTime, engine::AtLeast(0));
        v("_resultAppearTime", _resultAppearTime, engine::AtLeast(0));
        v("_showTime", _showTime, engine::AtLeast(0));
        v("_fadeOutTime", _fadeOutTime, engine::AtLeast(0));
    }

private:
    engine::Routine Sequence(std::function<void()> onContinue, EndGameResult result);

    engine::Ref<engine::CanvasGroup> _fader;
    std::vector<ResultView> _results;
    float _fadeInTime = 0.5f;
    float _resultAppearTime = 0.5f;
    float _showTime = 1.5f;
    float _fadeOutTime = 0.5f;
    engine::RoutineHandle _sequence;
};

}  // namespace game
