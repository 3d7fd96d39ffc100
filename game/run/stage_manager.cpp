#include "game/run/stage_manager.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/core/tables/difficulty.h"
#include "game/persistence/profile_manager.h"

namespace game {

void StageManager::AddMigrationObject(engine::SceneObject* object) {
    if (!object || IsMigrationObject(object)) return;
    std::erase_if(_migrationObjects, [](const auto& ref) { return !ref; });
    _migrationObjects.emplace_back(object);
    engine::World::Current().KeepAcrossScenes(object->Root());
}

void StageManager::RemoveMigrationObject(engine::SceneObject* object) {
    if (!object || !IsMigrationObject(object)) return;
    std::erase_if(_migrationObjects,
                  [object](const auto& ref) { return !ref || ref.Get() == object; });
    engine::World& world = engine::World::Current();
    if (engine::Scene* active = world.ActiveScene(); active && object == object->Root())
        world.MoveToScene(object, active);
}

bool StageManager::IsMigrationObject(const engine::SceneObject* object) const {
    return object && std::any_of(_migrationObjects.begin(), _migrationObjects.end(),
                                 [object](const auto& ref) { return ref.Get() == object; });
}

int StageManager::EssenceReviveCost() const {
    const ProfileManager* profile = Game::Profile();
    const Difficulty* difficulty = profile ? profile->Difficulty() : nullptr;
    if (!difficulty) return 0;
    return difficulty->EssenceReviveBaseCost + StagesCount() * difficulty->EssenceReviveScale;
}

}  // namespace game
