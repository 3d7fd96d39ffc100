/*
 * Registers two progression rules with the engine's content validator. CheckQuests() goes through
 * the quests of a whole content, while CheckTrees() goes through the components under one root
 * object. Both only append to the error list, so one pass can report many mistakes. The
 * registration has to happen before the validation it is meant to affect.
 */
#include "game/progression/progression_content_checks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/scene/content_validator.h"
#include "game/core/tables/talents_table.h"
#include "game/presentation/talent_learn_window.h"
#include "game/progression/character_talents.h"
#include "game/progression/quest.h"

namespace game {
namespace {

// Quests and talents have a field Name of their own.
const std::string& AssetName(const engine::Object& asset) {
    // The field hides the inherited Name() on those classes; through an engine::Object reference
    // the call reaches the asset's own name.
    return asset.Name();
}

const TalentsTable* PermanentTable(const engine::Content& content) {
    // Characters' own tables are of the same class: the permanent one goes by its class's name.
    return content.Find<TalentsTable>("TalentsTable");
}

// The object checks see the current content, which may be another than the one checked: a table
// not found there tells nothing.
bool Listed(const TalentsTable* table, const Talent* talent) {
    return !table || std::any_of(table->Talents.begin(), table->Talents.end(),
                                 [&](const engine::Ref<Talent>& t) {
                                     // Compared by asset name rather than by address, since the
                                     // table and the talent may come from different contents.
                                     return t && AssetName(*t) == AssetName(*talent);
                                 });
}

// Both flags are needed: a reward that is Global but not Persistent is reported. Empty references
// are skipped.
void CheckQuests(const engine::Content& content, engine::LoadErrors& errors) {
    for (const Quest* quest : content.AllOf<Quest>())
        for (const engine::Ref<Talent>& talent : quest->TalentRewards)
            if (talent && (!talent->Global || !talent->Persistent))
                errors.Add({content.FileOf(AssetName(*quest)), AssetName(*quest), "TalentRewards",
                            "the reward " + AssetName(*talent) +
                                " must be Global and Persistent: a reward is learned for good"});
}

void CheckTrees(const engine::SceneObject& root, const std::string& where,
                engine::LoadErrors& errors) {
    const TalentsTable* table = PermanentTable(engine::Content::Current());
    std::vector<TalentNode*> nodes;
    root.GetComponentsInChildren(nodes, true);
    for (const TalentNode* node : nodes) {
        const Talent* talent = node->GetTalent();
        // Without a table Listed() answers true, so only the Global test is left. A node with no
        // talent is accepted.
        if (talent && (!talent->Global || !Listed(table, talent)))
            errors.Add({where, node->Owner().Path() + " (TalentNode)", "_talent",
                        "the learning window offers only Global talents of the TalentsTable, not " +
                            AssetName(*talent)});
    }
    std::vector<CharacterTalents*> runs;
    root.GetComponentsInChildren(runs, true);
    // The opposite of the node rule above: here a talent is an error because it is Global.
    for (const CharacterTalents* run : runs)
        if (const TalentsTable* own = run->TalentTable())
            for (const engine::Ref<Talent>& talent : own->Talents)
                if (talent && talent->Global)
                    errors.Add({where, run->Owner().Path() + " (CharacterTalents)", "_talentTable",
                                "a run draws no Global talent: " + AssetName(*talent)});
}

}  // namespace

void AddProgressionContentChecks() {
    // A second registration would make the same mistakes show up twice, so later calls return at
    // once.
    static bool added = false;
    if (added) return;
    added = true;
    engine::AddContentCheck([](const engine::Content& content, const engine::Scene* scene,
                               const std::string&, engine::LoadErrors& errors) {
        // Acts only on a call without a scene, so quest errors are not repeated for scenes.
        if (!scene) CheckQuests(content, errors);
    });
    engine::AddObjectCheck(CheckTrees);
}

}  // namespace game
