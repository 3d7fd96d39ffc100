/*
 * Checks the shipped content itself rather than how loot behaves in play. The fixture loads the
 * content folder, and the tests then look up templates and tables by name. Where the order of a
 * list or the fields as written matter, they read the scene or template file as plain JSON through
 * the Find helpers. Most counts are lower bounds, so content can grow, but the sets of chest,
 * consumable and pickup kinds are matched exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "game/combat/character_drop.h"
#include "game/combat/skill.h"
#include "game/core/register_game_types.h"
#include "game/core/tables/glyphs_table.h"
#include "game/core/tables/item_presets_table.h"
#include "game/core/tables/stages_table.h"
#include "game/loot/chest.h"
#include "game/loot/chest_cursed.h"
#include "game/loot/consumable.h"
#include "game/loot/item_container.h"
#include "game/loot/merchant.h"
#include "game/loot/pickups.h"
#include "game/run/enemy_spawn_preset.h"
#include "tests/game_loot/loot_fixture.h"

namespace game::test {
namespace {

// A missing or malformed file makes the parse throw, which gtest reports as a failure of the test.
engine::Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return engine::Json::parse(in);
}

// The first entry of the object's list whose key has that value.
const engine::Json* FindIn(const engine::Json& object, const char* list, const char* key,
                           const std::string& value) {
    // Null means either that the object has no such list or that no entry matches. The result
    // points into the object passed in, so that JSON must outlive it.
    const auto entries = object.find(list);
    if (entries == object.end()) return nullptr;
    for (const engine::Json& entry : *entries)
        if (entry.value(key, "") == value) return &entry;
    return nullptr;
}
// Looks at direct children only, not further down the tree.
const engine::Json* FindChild(const engine::Json& object, const std::string& name) {
    return FindIn(object, "children", "name", name);
}
const engine::Json* FindComponent(const engine::Json& object, const std::string& type) {
    return FindIn(object, "components", "type", type);
}

// Built on the plain game root fixture, not on LootTest, so none of the test's own tables are
// added beside the shipped ones.
class ShippedLoot : public GameRootTest {
protected:
    ShippedLoot() {
        // Both sets of types are registered before the load, because the content names its
        // components by type.
        engine::RegisterEngineTypes();
        RegisterGameTypes();
        const engine::LoadErrors problems = content.Load(kContent);
        EXPECT_TRUE(problems.Empty()) << problems.Summary();
    }
    // Gives null both for an unknown template and for one whose root object lacks the component,
    // so callers can try it on every template name.
    template <class T>
    T* TemplateComponent(const std::string& name) const {
        const engine::SceneObject* root = content.FindTemplate(name);
        return root ? root->GetComponent<T>() : nullptr;
    }
    // Bound before the constructor's body runs, which is why the body can already load through it.
    engine::Content& content = engine::Content::Current();
};

// The game scene installs the quests before the loot, which reads their progress to hold quest
// rewards back, and gives the loot manager a pickup of every kind and its global drop.
TEST_F(ShippedLoot, TheLootManagerInstallsAfterTheQuestsWithEveryPickup) {
    const engine::Json scene = ReadJson(kContent + "/scenes/S_Game.json");
    const engine::Json& game = scene.at("objects").at(0);
    const auto managers =
        FindComponent(game, "Game")->at("_managers").get<std::vector<std::string>>();
    // The index in the list, or the list's size when the name is absent. With ten managers a
    // missing one gives 10, so the check below fails for a missing LootManager, and the order
    // check fails for a missing QuestManager.
    const auto at = [&](const std::string& name) {
        return std::find(managers.begin(), managers.end(), "/Game/" + name) - managers.begin();
    };
    ASSERT_LT(at("LootManager"), static_cast<long>(managers.size()));
    EXPECT_LT(at("QuestManager"), at("LootManager"));
    // The children follow the list, as they are installed.
    const engine::Json& children = game.at("children");
    // The same search over the child objects, where an absent name gives the number of children.
    const auto child = [&](const std::string& name) {
        return std::find_if(children.begin(), children.end(),
                            [&](const auto& c) { return c.value("name", "") == name; }) -
               children.begin();
    };
    EXPECT_LT(child("QuestManager"), child("LootManager"));

    const engine::Json* loot = FindComponent(*FindChild(game, "LootManager"), "LootManager");
    ASSERT_NE(loot, nullptr);
    // A set, so two references of one kind count once: five entries are reached only when each of
    // the five kinds below is present.
    std::set<std::string> kinds;
    for (const std::string name : loot->at("_lootReferences")) {
        const engine::SceneObject* root = content.FindTemplate(name);
        ASSERT_NE(root, nullptr) << name;
        if (root->GetComponent<Gold>()) kinds.insert("Gold");
        if (root->GetComponent<Essence>()) kinds.insert("Essence");
        if (root->GetComponent<Health>()) kinds.insert("Health");
        if (root->GetComponent<Ammo>()) kinds.insert("Ammo");
        if (root->GetComponent<ItemContainer>()) kinds.insert("ItemContainer");
        EXPECT_FALSE(root->ActiveSelf()) << name << ": a pooled pickup starts out of use";
    }
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_NE(content.Find<DropTable>(loot->value("_globalDropTable", "")), nullptr);
}

// The items of the first run: glyphs of both kinds, a glow for every rarity, a chest of every kind
// that offers items or drops, a cursed one with a choice, both consumables, a merchant in the
// first stage after the hub, and a drop of their own on the enemies of the waves.
TEST_F(ShippedLoot, TheFirstRunHasItsItemsChestsMerchantAndDrops) {
    const auto* glyphs = content.Find<GlyphsTable>("GlyphsTable");
    ASSERT_NE(glyphs, nullptr);
    int minor = 0, major = 0;
    // The conditional picks which counter is raised, so each glyph counts once.
    for (const auto& glyph : glyphs->Glyphs) (glyph->Major() ? major : minor) += 1;
    EXPECT_GE(minor, 4);
    EXPECT_GE(major, 2);
    // The glow is a path, and the template goes by its last part: "A/B" gives "B". Without a
    // slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole string.
    for (const char* glow : Item::RARITY_GLOW_VFX) {
        const std::string name(
            std::string_view(glow).substr(std::string_view(glow).rfind('/') + 1));
        EXPECT_NE(content.FindTemplate(name), nullptr) << glow;
    }

    // Sets again, as several templates may share a type. For the cursed chest the last one found
    // is kept, since the check is only that one exists.
    std::set<ChestType> chests;
    const ChestCursed* cursed = nullptr;
    std::set<ConsumableType> consumables;
    for (const std::string& name : content.TemplateNames()) {
        if (const auto* chest = TemplateComponent<Chest>(name)) chests.insert(chest->Type());
        if (const auto* curse = TemplateComponent<ChestCursed>(name)) cursed = curse;
        if (const auto* consumable = TemplateComponent<Consumable>(name))
            consumables.insert(consumable->Type());
    }
    // An exact match: a chest template of a type not listed here fails the test too, so a new type
    // has to be added to this set.
    EXPECT_EQ(chests, (std::set<ChestType>{ChestType::Dummy, ChestType::SelectGlyph,
                                           ChestType::SelectWeapon, ChestType::SelectMajorGlyph,
                                           ChestType::SelectSkill}));
    ASSERT_NE(cursed, nullptr);
    const engine::Json file = ReadJson(kContent + "/templates/Items/CHEST_Cursed.json");
    const engine::Json curse = *FindComponent(file, "ChestCursed");
    EXPECT_GE(curse.at("_exicuteSkills").size(), 3u);
    EXPECT_GE(curse.at("_selectSkills").size(), 3u);
    EXPECT_EQ(consumables.size(), 2u);

    // The merchant stands where the first stage after the hub rolls its items.
    const auto* stages = content.Find<StagesTable>("StagesTable");
    ASSERT_NE(stages, nullptr);
    // Guards the index 1 used next; entry 0 is the hub.
    ASSERT_GE(stages->Stages.size(), 2u);
    const engine::Json first =
        ReadJson(kContent + "/scenes/" + stages->Stages[1].SceneName + ".json");
    // Stays empty if no object of the scene has a StageController; the name is printed when the
    // lookup below fails.
    std::string preset;
    for (const engine::Json& o : first.at("objects"))
        if (const engine::Json* stage = FindComponent(o, "StageController"))
            preset = stage->value("_itemSpawnPreset", "");
    const auto* presets = content.Find<ItemPresetsTable>("ItemPresetsTable");
    const ItemSpawnPreset* items = presets ? presets->GetPreset(preset) : nullptr;
    ASSERT_NE(items, nullptr) << preset;
    // An entry with a minimum of 0 does not count, as the stage could then roll no merchant. The
    // template keyword is needed because the lambda's parameter type is deduced.
    EXPECT_TRUE(std::any_of(items->ItemSpawns.begin(), items->ItemSpawns.end(), [](const auto& s) {
        return s.Item && s.Item->template Is<Merchant>() && s.Min >= 1;
    }));

    // Every asset name is tried as a wave, and those that are not one give null and are skipped. A
    // spawn without an enemy counts as having no drop and fails. EXPECT lets the loop go on, so
    // one run names every wave at fault.
    for (const std::string& name : content.AssetNames()) {
        const auto* wave = content.Find<EnemySpawnPreset>(name);
        if (!wave) continue;
        for (const EnemySpawn& spawn : wave->EnemySpawns) {
            const auto* drop = spawn.Enemy ? spawn.Enemy->GetComponent<CharacterDrop>() : nullptr;
            EXPECT_NE(drop, nullptr) << name;
        }
    }
}

}  // namespace
}  // namespace game::test
