/*
 * Hooks one check into the engine's content validation that finds data a run could not start,
 * finish or be restored with. Called with a scene, it looks at the stage controllers there; called
 * without one, it looks at the tables and wave presets. Problems are added to the shared error
 * list and checking goes on, so one pass can report several. A missing difficulties, characters or
 * stages table is reported by CheckStart alone, and the other checks quietly skip what depends on
 * it.
 */
#include "game/run/run_content_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/excerpt.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/scene/content_validator.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/playable_character_table.h"
#include "game/core/tables/special_enemy_table.h"
#include "game/core/tables/stages_table.h"
#include "game/run/enemy_spawn_preset.h"
#include "game/run/player_trigger.h"
#include "game/run/stage_controller.h"

namespace game {
namespace {

void CheckPresets(const engine::Content& content, engine::LoadErrors& errors) {
    for (const std::string& name : content.AssetNames()) {
        // A name with no wave preset behind it gives null and is passed over.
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
    // The cast also gives null for an object of another type, which is therefore reported as
    // missing too.
    const auto* table = dynamic_cast<const Table*>(content.FindByClass(className));
    if (!table)
        errors.Add({"tables", className, "", "is missing, and a run needs it to start"});
    else if ((table->*rows).empty())
        errors.Add({content.FileOf(table->Name()), table->Name(), field,
                    "is empty, and a run needs one to start"});
}

void CheckStart(const engine::Content& content, engine::LoadErrors& errors) {
    // The member pointer tells the template which list to test, so one check serves tables of
    // different types.
    CheckNotEmpty(content, "DifficultiesTable", &DifficultiesTable::Difficulties, "Difficulties",
                  errors);
    CheckNotEmpty(content, "PlayableCharacterTable", &PlayableCharacterTable::PlayableCharacters,
                  "PlayableCharacters", errors);
    CheckNotEmpty(content, "StagesTable", &StagesTable::Stages, "Stages", errors);
}

// Without a stages table no scene counts as a stage, so the exit rules stay quiet instead of
// blaming every scene for a fault in the tables.
bool IsStage(const engine::Content& content, const std::string& sceneName) {
    const auto* table = dynamic_cast<const StagesTable*>(content.FindByClass("StagesTable"));
    if (!table) return false;
    for (const Stage& stage : table->Stages)
        if (stage.SceneName == sceneName) return true;
    return false;
}

bool HasExit(const StageController& stage) {
    // Exits may hold unset references, so a list that is not empty proves nothing; one set
    // reference is enough.
    for (const engine::Ref<PlayerTrigger>& exit : stage.Exits)
        if (exit) return true;
    return false;
}

// A stage that cannot end holds the run there for good: no exit to leave by, or a boss stage
// whose exit would open on the first death of anything.
void CheckStages(const engine::Content& content, const engine::Scene& scene,
                 const std::string& file, engine::LoadErrors& errors) {
    std::vector<StageController*> stages;
    for (const auto& root : scene.Roots()) root->GetComponentsInChildren(stages, true);
    // A training ground outside the run may keep its player for good.
    const bool ofTheRun = IsStage(content, scene.Name());
    for (const StageController* stage : stages) {
        const std::string where = stage->Owner().Path() + " (StageController)";
        // The rules for a stage's type apply in a training ground too; the exit rule alone depends
        // on ofTheRun.
        if (stage->Type == StageType::Waves && stage->SpawnSettingsCount() == 0)
            errors.Add({file, where, "_spawnSettings", "a waves stage needs spawn settings"});
        if (stage->Type == StageType::Boss && !stage->Boss())
            errors.Add({file, where, "_boss",
                        "a boss stage needs its boss, or its exit opens on the first death"});
        if (ofTheRun && !HasExit(*stage))
            errors.Add({file, where, "Exits", "a stage needs an exit, or the run never leaves it"});
    }
    // The loop above has nothing to look at in a scene with no controller, so this case needs its
    // own report.
    if (stages.empty() && ofTheRun)
        errors.Add(
            {file, "", "",
             "is a stage of the run but has no StageController, so the run never leaves it"});
}

// Special enemies are drawn from the special enemy table: a chance with nothing to draw from
// makes none.
void CheckSpecialEnemies(const engine::Content& content, engine::LoadErrors& errors) {
    const auto* difficulties =
        dynamic_cast<const DifficultiesTable*>(content.FindByClass("DifficultiesTable"));
    if (!difficulties) return;
    const auto* specials =
        dynamic_cast<const SpecialEnemyTable*>(content.FindByClass("SpecialEnemyTable"));
    // False when the table is missing, when it is empty and when all its references are unset: in
    // each case there is nothing to draw.
    const bool any = specials && std::any_of(specials->Glyphs.begin(), specials->Glyphs.end(),
                                             [](const auto& glyph) { return bool(glyph); });
    if (any) return;
    for (const engine::Ref<Difficulty>& difficulty : difficulties->Difficulties) {
        // A chance of 0 asks for no glyph and is fine; 0.1 would be reported.
        if (!difficulty || difficulty->SpecialChance <= 0) continue;
        // Difficulty has a Name field of its own that hides the method, so the cast is what
        // reaches the asset name.
        const std::string& asset = static_cast<const engine::Object&>(*difficulty).Name();
        errors.Add({content.FileOf(asset), asset, "SpecialChance",
                    "is above 0, but the special enemy table has no glyph to give"});
    }
}

// A run saved on one character is brought back by the row of that character's name: the names
// must tell the rows apart and match the characters they spawn.
void CheckPlayableCharacters(const engine::Content& content, engine::LoadErrors& errors) {
    const auto* table =
        dynamic_cast<const PlayableCharacterTable*>(content.FindByClass("PlayableCharacterTable"));
    if (!table) return;
    const std::string file = content.FileOf(table->Name());
    const std::vector<PlayableCharacter>& rows = table->PlayableCharacters;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string field = fmt::format("PlayableCharacters[{}].Name", i);
        // Compares with earlier rows only, so each clashing pair is reported once, at the later
        // row: with the names A, B, A, row 2 is reported against row 0.
        for (size_t j = 0; j < i; ++j)
            if (rows[j].Name == rows[i].Name)
                errors.Add({file, table->Name(), field,
                            fmt::format("'{}' is also the name of row {}",
                                        engine::Excerpt(rows[i].Name), j)});
        // A row with no character set is not compared here.
        if (rows[i].Character && rows[i].Character->Name != rows[i].Name)
            errors.Add({file, table->Name(), field,
                        fmt::format("'{}' is not the name of its character '{}'",
                                    engine::Excerpt(rows[i].Name),
                                    engine::Excerpt(rows[i].Character->Name))});
    }
}

}  // namespace

void AddRunContentChecks() {
    // Keeps a second call from adding the check again, which would list each problem twice.
    static bool added = false;
    if (added) return;
    added = true;
    engine::AddContentCheck([](const engine::Content& content, const engine::Scene* scene,
                               const std::string& file, engine::LoadErrors& errors) {
        if (scene) {
            CheckStages(content, *scene, file, errors);
        } else {
            CheckStart(content, errors);
            CheckPresets(content, errors);
            CheckSpecialEnemies(content, errors);
            CheckPlayableCharacters(content, errors);
        }
    });
}

}  // namespace game
