#include "game/core/game_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace game {

void GameLoader::Awake() {
    _heldScale = engine::Time::TimeScale();
    _holdingTime = true;
    engine::Time::SetTimeScale(0);
    StartRoutine(LoadGameScene());
}

// The game scene replaces the boot scene, so the loader usually goes with it before its routine
// sees the load done.
void GameLoader::OnDestroy() {
    ReleaseTime();
}

void GameLoader::ReleaseTime() {
    if (!_holdingTime) return;
    _holdingTime = false;
    engine::Time::SetTimeScale(_heldScale);
}

engine::Routine GameLoader::LoadGameScene() {
    _loading = true;
    engine::LogInfo("[GameLoader] Loading {}", _gameScene);
    // Single mode: the game scene replaces this one, and this loader goes with it.
    auto load =
        engine::SceneManager::Current().LoadSceneAsync(_gameScene, engine::LoadMode::Single);
    while (!load->IsDone()) {
        _progress = std::clamp(load->Progress(), 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
    _loading = false;
    ReleaseTime();
}

}  // namespace game
