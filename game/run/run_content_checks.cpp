#include "game/run/run_content_checks.h"

#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/scene/content_validator.h"
#include "game/run/enemy_spawn_preset.h"
#include "game/run/stage_controller.h"

namespace game {
namespace {

void CheckPresets(const engine::Content& content, engine::LoadErrors& errors) {
    for (const std::string& name : content.AssetNames()) {
        const auto* preset = content.Find<EnemySpawnPreset>(name);
        if (preset && !preset->SpawnsSurely())
            errors.Add(
                {name, name, "EnemySpawns", "a wave preset needs an enemy with Min of at least 1"});
    }
}

void CheckStages(const engine::Scene& scene, const std::string& file, engine::LoadErrors& errors) {
    for (const auto& root : scene.Roots()) {
        std::vector<StageController*> stages;
        root->GetComponentsInChildren(stages, true);
        for (const StageController* stage : stages)
            if (stage->Type == StageType::Waves && stage->SpawnSettingsCount() == 0)
                errors.Add({file, stage->Owner().Path() + " (StageController)", "_spawnSettings",
                            "a waves stage needs spawn settings"});
    }
}

}  // namespace

void AddRunContentChecks() {
    static bool added = false;
    if (added) return;
    added = true;
    engine::AddContentCheck([](const engine::Content& content, const engine::Scene* scene,
                               const std::string& file, engine::LoadErrors& errors) {
        if (scene)
            CheckStages(*scene, file, errors);
        else
            CheckPresets(content, errors);
    });
}

}  // namespace game
