#pragma once

#include "game/presentation/info_window.h"

namespace game {

// The information window as the run's final results: closing it then leads back to the main
// menu, through the loading screen's fade.
class StatisticWindow : public InfoWindow {
public:
    void Open(const WindowArgs& args) override;
    void Close() override;
    bool FinalResults() const { return _finalResults; }

    template <class V>
    void Visit(V& v) {
        InfoWindow::Visit(v);
    }

private:
    bool _finalResults = false;
};

}  // namespace game
