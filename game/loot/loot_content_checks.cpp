/*
 * Adds two rules to the engine's content checks: one walks an object tree and looks at its chests,
 * the other compares the rarity weights with the weapon mods. Both append what they find to the
 * error list they are given and change no content. The rules are local to this source, so
 * registering them is the only way in.
 */
#include "game/loot/loot_content_checks.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/scene/content_validator.h"
#include "game/core/tables/rarity_weight_table.h"
#include "game/core/tables/weapon_mods_table.h"
#include "game/loot/chest.h"

namespace game {
namespace {

bool Offers(ChestType type) {
    return type == ChestType::SelectGlyph || type == ChestType::SelectWeapon ||
           type == ChestType::SelectMajorGlyph;
}

// The amount is raised to at least 0 before the cast: -1 as size_t would be a huge number and fail
// the chest. An amount of 4 with 3 sockets is reported, 4 with 5 is not.
void CheckChests(const engine::SceneObject& root, const std::string& file,
                 engine::LoadErrors& errors) {
    std::vector<Chest*> chests;
    root.GetComponentsInChildren(chests, true);
    for (const Chest* chest : chests)
        if (Offers(chest->Type()) &&
            chest->SelectSocketCount() < static_cast<size_t>(std::max(chest->SelectAmount(), 0)))
            errors.Add({file, chest->Owner().Path() + " (Chest)", "_selectSockets",
                        "a chest needs a select socket for each of the " +
                            std::to_string(chest->SelectAmount()) + " items it offers"});
}

// A mod roll of a rarity with no mods of its own adds nothing: every rarity the weights can
// give, and every one an upgrade lifts them to, needs mods.
void CheckModRarities(const engine::Content& content, engine::LoadErrors& errors) {
    const auto* weights =
        dynamic_cast<const RarityWeightTable*>(content.FindByClass("RarityWeightTable"));
    const auto* mods = dynamic_cast<const WeaponModsTable*>(content.FindByClass("WeaponModsTable"));
    // Without both tables there is nothing to compare, so the rule reports nothing.
    if (!weights || !mods) return;
    std::set<Rarity> rollable;
    for (const RarityWeight& row : weights->RarityWeights)
        if (row.Weight > 0) {
            rollable.insert(row.Rarity);
            // One lift is enough, as AddMods upgrades a roll once at most. The set keeps a rarity
            // that is both rolled and lifted to from being reported twice.
            rollable.insert(RarityWeightTable::Upgrade(row.Rarity));
        }
    for (Rarity rarity : rollable) {
        const bool has = std::any_of(mods->WeaponMods.begin(), mods->WeaponMods.end(),
                                     [&](const WeaponMod& mod) { return mod.Rarity == rarity; });
        if (!has)
            errors.Add({content.FileOf(mods->Name()), mods->Name(), "WeaponMods",
                        "has no " + std::string(engine::EnumNameOf(rarity)) +
                            " mod, but mod rolls can give that rarity"});
    }
}

}  // namespace

void AddLootContentChecks() {
    static bool added = false;
    if (added) return;
    added = true;
    engine::AddObjectCheck(CheckChests);
    engine::AddContentCheck([](const engine::Content& content, const engine::Scene* scene,
                               const std::string&, engine::LoadErrors& errors) {
        // The tables do not depend on a scene; with one given, the same errors would only be added
        // again.
        if (!scene) CheckModRarities(content, errors);
    });
}

}  // namespace game
