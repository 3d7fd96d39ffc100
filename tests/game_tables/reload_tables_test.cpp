/*
 * Runs ReloadTables over a small content directory and checks what it writes back. SetUp lays out
 * tables that are empty or out of date, together with the assets, templates and scene they should
 * be filled from. One test loads the refreshed directory and compares the rows, one reloads again
 * and expects no writes, and one damages a single file at a time and expects the whole directory
 * to stay as it was.
 */
#include "game/core/tables/reload_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/world.h"
#include "engine/reflect/json_reader.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/drop_ignore_table.h"
#include "game/core/tables/quests_table.h"
#include "game/core/tables/rarity_weight_table.h"
#include "game/core/tables/register_table_types.h"
#include "game/core/tables/weapon_mods_table.h"
#include "game/core/tables/weapons_table.h"
#include "tests/game_tables/content_fixture.h"

namespace game {
namespace {

template <class T>
std::vector<std::string> NamesOf(const std::vector<engine::Ref<T>>& rows) {
    // A reference that did not resolve shows up as "<null>" in the comparison instead of being
    // followed.
    std::vector<std::string> names;
    // Asset names: rows may have a Name field of their own.
    for (auto& row : rows) names.push_back(row ? row.Get()->engine::Object::Name() : "<null>");
    return names;
}

std::string Mod(const std::string& name) {
    // Mod("A") gives {"Name": "A"}. The name is pasted in without escaping, so it must not contain
    // quotes or backslashes.
    return R"({"Name": ")" + name + R"("})";
}

class ReloadTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTableTypes();
        // The table starts with no rows, so whatever the test later finds in it was put there by
        // the reload.
        files.Write("tables/DifficultiesTable.json", R"({"type": "DifficultiesTable"})");
        // Rows naming templates, kept as authored by a table without a path.
        files.Write("tables/DropIgnoreTable.json",
                    R"({"type": "DropIgnoreTable", "Items": ["W_Rifle"]})");
        files.Write("tables/QuestsTable.json", R"({"type": "QuestsTable"})");
        // The first Sum is deliberately stale: with weights 1, 1, 2 it has to become 1, and a 9
        // that survived would show that nothing was recomputed.
        files.Write("tables/RarityWeightTable.json", R"({"type": "RarityWeightTable",
            "RarityWeights": [{"Rarity": 0, "Weight": 1, "Sum": 9}, {"Rarity": 2, "Weight": 1},
                              {"Rarity": 3, "Weight": 2}]})");
        files.Write("tables/WeaponModsTable.json", R"({"type": "WeaponModsTable"})");
        files.Write("tables/WeaponsTable.json", R"({"type": "WeaponsTable"})");
        // A character's own pick of quests: not unique, so neither refreshed nor listed.
        files.Write("tables/Characters/RangerQuests.json",
                    R"({"type": "QuestsTable", "_unique": false, "Quests": ["Q_Hand"]})");

        // D_b is written before D_a and D_c lies in a subfolder, so the expected D_a, D_b, D_c
        // shows both ordering by name and a recursive search. The stray Quest in the same folder
        // must be left out because of its type.
        files.Write("assets/Difficulties/D_b.json", R"({"type": "Difficulty"})");
        files.Write("assets/Difficulties/D_a.json", R"({"type": "Difficulty"})");
        files.Write("assets/Difficulties/Later/D_c.json", R"({"type": "Difficulty"})");
        files.Write("assets/Difficulties/Q_Stray.json", R"({"type": "Quest"})");
        files.Write("assets/Quests/Q_Kill.json", R"({"type": "Quest"})");
        // Lies outside assets/Quests, so the unique QuestsTable must not pick it up, while
        // RangerQuests still refers to it by name.
        files.Write("assets/Q_Hand.json", R"({"type": "Quest"})");
        // G2 is written first but G1 sorts first, and the mods of both groups end up in one flat
        // list: A, B, C.
        files.Write("assets/Weapon Mods/G2.json",
                    R"({"type": "WeaponModsGroup", "Mods": [)" + Mod("C") + "]}");
        files.Write("assets/Weapon Mods/G1.json",
                    R"({"type": "WeaponModsGroup", "Mods": [)" + Mod("A") + "," + Mod("B") + "]}");

        files.Write("templates/Weapons/W_Rifle.json",
                    R"({"components": [{"type": "Weapon", "Name": "@RIFLE"}]})");
        // Sits in the weapons folder without a Weapon component, so it must not become a row of
        // WeaponsTable.
        files.Write("templates/Weapons/C_Dummy.json", R"({"components": [{"type": "Character"}]})");

        // The CoreManager sits on a child object, so the reload has to search below the scene's
        // top level. Its list starts with an entry that is no table, which the refresh must
        // replace.
        files.Write("scenes/S_Game.json", R"({"objects": [{"name": "Game", "children": [
            {"name": "Core", "components": [{"type": "CoreManager", "_dataTables": ["Q_Hand"]}]}]}]})");
    }

    test::ContentFixture files;
};

TEST_F(ReloadTablesTest, RefreshesUniqueTablesAndTheCoreManagerList) {
    // Works on the files alone, before the test creates a world or loads any content.
    const TableReload reload = ReloadTables(files.Dir());
    ASSERT_TRUE(reload.Errors.Empty()) << reload.Errors.Summary();
    EXPECT_EQ(reload.Written.size(), 7u);  // six tables and the scene

    engine::World world;
    auto& content = engine::Content::Current();
    const engine::LoadErrors errors = content.Load(files.Dir());
    ASSERT_TRUE(errors.Empty()) << errors.Summary();

    EXPECT_EQ(NamesOf(content.Find<DifficultiesTable>("DifficultiesTable")->Difficulties),
              (std::vector<std::string>{"D_a", "D_b", "D_c"}));
    // Q_Hand is missing here and Q_Stray too: one is in another folder, the other under
    // Difficulties.
    EXPECT_EQ(NamesOf(content.Find<QuestsTable>("QuestsTable")->Quests),
              (std::vector<std::string>{"Q_Kill"}));
    EXPECT_EQ(NamesOf(content.Find<QuestsTable>("RangerQuests")->Quests),
              (std::vector<std::string>{"Q_Hand"}));

    std::vector<std::string> mods;
    for (auto& mod : content.Find<WeaponModsTable>("WeaponModsTable")->WeaponMods)
        mods.push_back(mod.Name);
    EXPECT_EQ(mods, (std::vector<std::string>{"A", "B", "C"}));

    const auto& weapons = content.Find<WeaponsTable>("WeaponsTable")->Weapons;
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_EQ(weapons[0]->Name, "@RIFLE");
    const auto& ignored = content.Find<DropIgnoreTable>("DropIgnoreTable")->Items;
    ASSERT_EQ(ignored.size(), 1u);
    // Both tables must resolve to the same weapon object, not to two copies of the template.
    EXPECT_EQ(ignored[0].Get(), weapons[0].Get());

    auto* weights = content.Find<RarityWeightTable>("RarityWeightTable");
    EXPECT_FLOAT_EQ(weights->Total(), 4);
    // The stale 9 has become 1, and the last row's chance is 2 / 4.
    EXPECT_FLOAT_EQ(weights->RarityWeights[0].Sum, 1);
    EXPECT_FLOAT_EQ(weights->RarityWeights[2].Chance, 0.5f);

    // The scene is read as text from disk, since the list of tables must be correct in the file
    // itself.
    const engine::Json scene = engine::Json::parse(files.Read("scenes/S_Game.json"));
    EXPECT_EQ(scene["objects"][0]["children"][0]["components"][0]["_dataTables"],
              engine::Json({"DifficultiesTable", "DropIgnoreTable", "QuestsTable",
                            "RarityWeightTable", "WeaponModsTable", "WeaponsTable"}));
}

TEST_F(ReloadTablesTest, ASecondReloadFindsNothingToWrite) {
    ASSERT_TRUE(ReloadTables(files.Dir()).Errors.Empty());
    // Taken after the first reload, so it holds the refreshed files; the second run has to match
    // them in content as well as report no writes.
    const auto before = files.Snapshot();

    const TableReload again = ReloadTables(files.Dir());
    EXPECT_TRUE(again.Errors.Empty()) << again.Errors.Summary();
    EXPECT_TRUE(again.Written.empty());
    EXPECT_EQ(files.Snapshot(), before);
}

TEST_F(ReloadTablesTest, ContentWithProblemsIsLeftUntouched) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {"a reference that names nothing", "tables/Characters/RangerQuests.json",
         R"({"type": "QuestsTable", "_unique": false, "Quests": ["Q_Gone"]})"},
        {"a folder outside the content", "tables/QuestsTable.json",
         R"({"type": "QuestsTable", "_path": "../../elsewhere"})"},
        {"a scene that is not JSON", "scenes/S_Broken.json", "{\"objects\": ["},
        // Rewritten, the number would become null.
        {"a number beyond a double's range", "scenes/S_Game.json",
         R"({"objects": [{"name": "Core", "position": [1e400, 0, 0],
             "components": [{"type": "CoreManager"}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case keeps one kind of damage from leaking into the next.
        test::ContentFixture broken;
        for (auto& [relative, text] : files.Snapshot()) broken.Write(relative, text);
        broken.Write(c.file, c.text);
        // Taken after the damage is done, so the broken file is compared too.
        const auto before = broken.Snapshot();

        // The copied tables still need refreshing, so a run without the error would write files.
        // An unchanged directory therefore shows that one problem holds back every write, even to
        // files that are fine.
        const TableReload reload = ReloadTables(broken.Dir());
        EXPECT_FALSE(reload.Errors.Empty());
        EXPECT_TRUE(reload.Written.empty());
        EXPECT_EQ(broken.Snapshot(), before);
    }
}

}  // namespace
}  // namespace game
