#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "engine/routines/routine.h"
#include "game/core/loading_screen.h"

namespace game {

// The boot scene's one job: load the game scene in its place, in the background.
class GameLoader final : public engine::Component {
public:
    float Progress() const { return _progress; }
    bool Loading() const { return _loading; }

    template <class V>
    void Visit(V& v) {
        v("_gameScene", _gameScene, engine::kRequired);
        v("_loadingScreen", _loadingScreen, engine::kNotRequired);
    }

    void Awake() override;

private:
    engine::Routine LoadGameScene();

    std::string _gameScene;
    engine::Ref<LoadingScreen> _loadingScreen;
    float _progress = 0;
    bool _loading = false;
};

}  // namespace game
