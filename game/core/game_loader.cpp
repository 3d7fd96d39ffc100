#include "game/core/game_loader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"

namespace game {

void GameLoader::Awake() {
    StartRoutine(LoadGameScene());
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
}

}  // namespace game
