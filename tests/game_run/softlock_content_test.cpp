/*
 * Builds small content trees on disk, runs the content validator over them and compares the
 * problems it reports for each file. Every test writes its tables, scenes, assets and templates
 * first and asks for problems afterwards, because many of the rules join several files: a scene is
 * judged by its row in the stages table, a difficulty by the glyphs of another table. Valid files
 * sit beside the broken ones to show that the rules do not refuse too much.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/content_validator.h"
#include "tests/game_run/run_fixture.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Content that would hold a run for good, or bring back another character, is refused by name
// of file, object and field.
class SoftlockContent : public RunTest {
protected:
    // The process id keeps test processes running side by side out of each other's directory.
    // Clearing it first drops what an earlier process with the same id may have left, which the
    // validator would otherwise read too.
    SoftlockContent() {
        _dir = fs::temp_directory_path() / ("vg_softlock_" + std::to_string(::getpid()));
        fs::remove_all(_dir);
    }
    ~SoftlockContent() override { fs::remove_all(_dir); }

    // An output stream does not create directories, so the parent is made first. The stream is a
    // temporary, closed at the end of its statement, so the text is on disk before the validator
    // reads it.
    void Write(const std::string& name, const std::string& text) {
        const fs::path file = _dir / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // The problems reported for one file, as the validator prints them.
    std::vector<std::string> ProblemsOf(const std::string& file) {
        // The whole tree is validated again on each call, then filtered by the path relative to
        // its root. A misspelled path therefore gives an empty list, just like a file without
        // problems.
        std::vector<std::string> found;
        const engine::LoadErrors errors = engine::ValidateContent(_dir);
        for (const engine::LoadError& e : errors.All())
            if (e.file == file) found.push_back(e.Describe());
        return found;
    }

    // A stage scene: its controller's fields and, at "/Exit", a trigger it may name.
    void Stage(const std::string& scene, const std::string& controller) {
        // The controller text is spliced in after a trailing comma as the last fields of the
        // component, so it must hold at least one field and end without a comma.
        Write("scenes/" + scene + ".json", R"({"objects": [
            {"name": "Exit", "components": [{"type": "PlayerTrigger"}]},
            {"name": "Stage", "components": [{"type": "StageController", "_spawns": [],
              "_spawnSettings": [], "_spawnTime": 0.5, "_spawnVFX": "", "_itemSpawnPreset": "",
              "_itemSpawnPoints": [], "_spawnRandomStartPoint": true, )" +
                                               controller + "}]}]}");
    }

    fs::path _dir;
};

TEST_F(SoftlockContent, StagesThatNeverEndAreRefused) {
    // These rows are what make a scene a stage of the run. S_Menu is written below but has no row
    // here, which is why it may lack a controller.
    Write("tables/StagesTable.json", R"({"type": "StagesTable", "_unique": true, "Stages": [
        {"SceneName": "S_Boss", "AudioPreset": "", "DisplayName": "@A", "DisplayIndex": 1},
        {"SceneName": "S_NoExit", "AudioPreset": "", "DisplayName": "@B", "DisplayIndex": 2},
        {"SceneName": "S_Bare", "AudioPreset": "", "DisplayName": "@C", "DisplayIndex": 3},
        {"SceneName": "S_Fine", "AudioPreset": "", "DisplayName": "@D", "DisplayIndex": 4}]})");
    // The exit is valid and only the boss is left out, so the missing '_boss' is the single
    // problem expected.
    Stage("S_Boss", R"("Type": "Boss", "Exits": ["/Exit"])");
    Stage("S_NoExit", R"("Type": "Passage", "Exits": [])");
    Write("scenes/S_Bare.json", R"({"objects": [{"name": "Ground"}]})");
    Stage("S_Fine", R"("Type": "Passage", "Exits": ["/Exit"])");
    // A scene outside the run (a menu, a training ground) needs no controller.
    Write("scenes/S_Menu.json", R"({"objects": [{"name": "Ground"}]})");

    EXPECT_EQ(ProblemsOf("scenes/S_Boss.json"),
              std::vector<std::string>{
                  "scenes/S_Boss.json: object 'Stage (StageController)': field '_boss': a boss "
                  "stage needs its boss, or its exit opens on the first death"});
    EXPECT_EQ(ProblemsOf("scenes/S_NoExit.json"),
              std::vector<std::string>{
                  "scenes/S_NoExit.json: object 'Stage (StageController)': field 'Exits': a stage "
                  "needs an exit, or the run never leaves it"});
    // The count is asserted first because the next check indexes element 0, which must not happen
    // on an empty list.
    ASSERT_EQ(ProblemsOf("scenes/S_Bare.json").size(), 1u);
    EXPECT_NE(ProblemsOf("scenes/S_Bare.json")[0].find("has no StageController"),
              std::string::npos);
    EXPECT_TRUE(ProblemsOf("scenes/S_Fine.json").empty());
    EXPECT_TRUE(ProblemsOf("scenes/S_Menu.json").empty());
}

TEST_F(SoftlockContent, TablesThatMakeNothingOrBringBackAnotherCharacterAreRefused) {
    Write(
        "tables/DifficultiesTable.json",
        R"({"type": "DifficultiesTable", "_unique": true, "Difficulties": ["D_Calm", "D_Wild"]})");
    // Both difficulties face the same empty glyph list: a chance of 0 never needs a glyph, while
    // 0.2 does.
    Write("assets/D_Calm.json", R"({"type": "Difficulty", "Name": "@CALM", "SpecialChance": 0})");
    Write("assets/D_Wild.json", R"({"type": "Difficulty", "Name": "@WILD", "SpecialChance": 0.2})");
    Write("tables/SpecialEnemyTable.json",
          R"({"type": "SpecialEnemyTable", "_unique": true, "Glyphs": []})");
    Write("templates/Hero.json", R"({"components": [{"type": "Character", "Name": "Hero"}]})");
    Write("templates/Scout.json", R"({"components": [{"type": "Character", "Name": "Scout"}]})");
    // Each bad row breaks one rule. Row 1 matches its character but repeats row 0, and the later
    // row is the one reported; row 2 has a name of its own, but its template's character is called
    // Scout.
    Write("tables/PlayableCharacterTable.json",
          R"({"type": "PlayableCharacterTable", "_unique": true, "PlayableCharacters": [
              {"Name": "Hero", "Character": "Hero"}, {"Name": "Hero", "Character": "Hero"},
              {"Name": "Ranger", "Character": "Scout"}]})");
    // Common and Rare roll; an upgrade lifts them to Uncommon and Epic. Only Common has mods.
    Write("tables/RarityWeightTable.json", R"({"type": "RarityWeightTable", "_unique": true,
          "RarityWeights": [{"Rarity": "Common", "Weight": 3}, {"Rarity": "Rare", "Weight": 1},
                            {"Rarity": "Legendary", "Weight": 0}]})");
    // Four rarities can come up: Common, Uncommon, Rare and Epic. With a mod for Common alone,
    // three are missing; Legendary has weight 0 and is not reported.
    Write("tables/WeaponModsTable.json", R"({"type": "WeaponModsTable", "_unique": true,
          "WeaponMods": [{"Name": "@M", "Rarity": "Common"}]})");

    EXPECT_EQ(ProblemsOf("assets/D_Wild.json"),
              std::vector<std::string>{
                  "assets/D_Wild.json: object 'D_Wild': field 'SpecialChance': is above 0, but "
                  "the special enemy table has no glyph to give"});
    EXPECT_TRUE(ProblemsOf("assets/D_Calm.json").empty());
    EXPECT_EQ(
        ProblemsOf("tables/PlayableCharacterTable.json"),
        (std::vector<std::string>{
            "tables/PlayableCharacterTable.json: object 'PlayableCharacterTable': field "
            "'PlayableCharacters[1].Name': 'Hero' is also the name of row 0",
            "tables/PlayableCharacterTable.json: object 'PlayableCharacterTable': field "
            "'PlayableCharacters[2].Name': 'Ranger' is not the name of its character 'Scout'"}));
    const std::vector<std::string> mods = ProblemsOf("tables/WeaponModsTable.json");
    ASSERT_EQ(mods.size(), 3u) << ::testing::PrintToString(mods);
    // The problems are searched as one printed text, so their order does not matter.
    for (const char* rarity : {"Uncommon", "Rare", "Epic"})
        EXPECT_NE(::testing::PrintToString(mods).find(std::string("has no ") + rarity + " mod"),
                  std::string::npos)
            << rarity;
}

}  // namespace
}  // namespace game::test
