#include "game/run/run_content_checks.h"

#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/scene/content_validator.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/playable_character_table.h"
#include "game/core/tables/stages_table.h"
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

// A list a run starts from must have a first entry; whichever table is missing altogether is
// reported where the game asks for it.
template <class Table, class Rows>
void CheckNotEmpty(const engine::Content& content, const char* className, Rows Table::*rows,
                   const char* field, engine::LoadErrors& errors) {
    const auto* table = dynamic_cast<const Table*>(content.FindByClass(className));
    if (!table)
        errors.Add({"tables", className, "", "is missing, and a run needs it to start"});
    else if ((table->*rows).empty())
        errors.Add({content.FileOf(table->Name()), table->Name(), field,
                    "is empty, and a run needs one to start"});
}

void CheckStart(const engine::Content& content, engine::LoadErrors& errors) {
    CheckNotEmpty(content, "DifficultiesTable", &DifficultiesTable::Difficulties, "Difficulties",
                  errors);
    CheckNotEmpty(content, "PlayableCharacterTable", &PlayableCharacterTable::PlayableCharacters,
                  "PlayableCharacters", errors);
    CheckNotEmpty(content, "StagesTable", &StagesTable::Stages, "Stages", errors);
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
        if (scene) {
            CheckStages(*scene, file, errors);
        } else {
            CheckStart(content, errors);
            CheckPresets(content, errors);
        }
    });
}

}  // namespace game
