#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "engine/routines/routine.h"
#include "game/core/loading_screen.h"

namespace game {

// The boot scene's one job: load the game scene in its place, in the background. Scaled time
// stands still meanwhile: nothing simulates yet, and the game then starts on the same fixed step
// at any frame rate (loading goes by frames).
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
    void OnDestroy() override;

private:
    engine::Routine LoadGameScene();
    void ReleaseTime();

    std::string _gameScene;
    engine::Ref<LoadingScreen> _loadingScreen;
    float _progress = 0;
    bool _loading = false;
    bool _holdingTime = false;
    float _heldScale = 1;
};

}  // namespace game
