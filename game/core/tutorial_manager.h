#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/core/manager.h"
#include "game/core/tutorial_step.h"

namespace game {

// Lists the tutorial steps set in the scene. Nothing reads or advances them, and it sets nothing
// up.
class TutorialManager : public Manager {
public:
    void Install() override {}

    const std::vector<engine::Ref<TutorialStep>>& Steps() const { return _steps; }
    engine::Ref<TutorialStep> Current;

    template <class V>
    void Visit(V& v) {
        v("_steps", _steps);
    }

private:
    std::vector<engine::Ref<TutorialStep>> _steps;
};

}  // namespace game
