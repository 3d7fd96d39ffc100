/*
 * Pins down what the table lookups return when the key is out of range, unknown or duplicated, or
 * when the table is empty. Each test fills its tables in memory, and only the preset test reads
 * them from JSON against registered content. Most lookups fall back to a row, a default or a fixed
 * value, while row lookups on an empty table throw.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/json_reader.h"
#include "game/combat/character.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/game_config_table.h"
#include "game/core/tables/item_presets_table.h"
#include "game/core/tables/playable_character_table.h"
#include "game/core/tables/rarity_color_table.h"
#include "game/core/tables/register_table_types.h"
#include "game/core/tables/wave_presets_table.h"

namespace game {
namespace {

// An index given to GetByIndex and the row it must land on in a table of three rows, so 3 and 99
// both give row 2.
struct ClampCase {
    int index;
    int expected;
};
// Three rows: indexes saved by older versions or other tables land on the nearest row.
constexpr ClampCase kClampCases[] = {{-5, 0}, {-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {99, 2}};

TEST(TableLookups, GetByIndexClampsIntoTheTable) {
    // Declared before the table that points at them, so the rows are destroyed after it.
    Difficulty rows[3];
    DifficultiesTable difficulties;
    PlayableCharacterTable characters;
    for (Difficulty& row : rows) difficulties.Difficulties.emplace_back(&row);
    characters.PlayableCharacters.resize(3);

    for (const ClampCase& c : kClampCases) {
        SCOPED_TRACE(c.index);
        // Addresses are compared because all three rows are default-built, and a comparison of
        // values could not tell the wrong row from the right one.
        EXPECT_EQ(difficulties.GetByIndex(c.index), &rows[c.expected]);
        EXPECT_EQ(&characters.GetByIndex(c.index), &characters.PlayableCharacters[c.expected]);
    }
}

TEST(TableLookups, IndexOfARowNotInTheTableIsZero) {
    Difficulty rows[3];
    Difficulty foreign;
    DifficultiesTable difficulties;
    for (Difficulty& row : rows) difficulties.Difficulties.emplace_back(&row);
    EXPECT_EQ(difficulties.IndexOf(&rows[2]), 2);
    // Zero is also the index of the first row, so a caller cannot tell a missing row from row 0 by
    // the result alone.
    EXPECT_EQ(difficulties.IndexOf(&foreign), 0);
    EXPECT_EQ(difficulties.IndexOf(nullptr), 0);

    PlayableCharacterTable characters;
    characters.PlayableCharacters.resize(3);
    characters.PlayableCharacters[2].Name = "Ranger";
    // The copy has the same name, "Ranger", as row 2 but another address. IndexOf gives 2 for the
    // row itself and 0 for the copy, so rows are matched by identity and not by content.
    const PlayableCharacter copy = characters.PlayableCharacters[2];
    EXPECT_EQ(characters.IndexOf(characters.PlayableCharacters[2]), 2);
    EXPECT_EQ(characters.IndexOf(copy), 0);
}

TEST(TableLookups, EmptyTablesHaveNoRowToFallBackTo) {
    engine::World world;
    Character character;
    // Clamping needs at least one row to land on. With none, the lookup throws std::out_of_range
    // instead of returning a null or dangling row.
    EXPECT_THROW(DifficultiesTable().GetByIndex(0), std::out_of_range);
    EXPECT_THROW(PlayableCharacterTable().GetByIndex(0), std::out_of_range);
    EXPECT_THROW(PlayableCharacterTable().GetByCharacter(character), std::out_of_range);
}

TEST(TableLookups, GetByCharacterMatchesTheNameExactlyElseGivesTheFirstRow) {
    engine::World world;
    PlayableCharacterTable table;
    table.PlayableCharacters.resize(3);
    table.PlayableCharacters[0].Name = "Knight";
    table.PlayableCharacters[1].Name = "Ranger";
    // Row 2 repeats the name of row 1, so the lookup below also shows that the first match wins.
    table.PlayableCharacters[2].Name = "Ranger";
    auto* character = engine::SceneObject::Create("Hero")->AddComponent<Character>();

    character->Name = "Ranger";
    EXPECT_EQ(&table.GetByCharacter(*character), &table.PlayableCharacters[1]);
    // Differs from the rows only in case, so nothing matches and the result is row 0, "Knight".
    character->Name = "ranger";
    EXPECT_EQ(&table.GetByCharacter(*character), &table.PlayableCharacters[0]);
}

TEST(TableLookups, PresetsAreFoundByAssetNameElseTheDefault) {
    engine::World world;
    RegisterTableTypes();
    auto& content = engine::Content::Current();
    // The presets go into the content before the tables are read, since the JSON refers to them by
    // these names.
    for (const char* name : {"Waves_A", "Waves_B", "Waves_Default"})
        content.Add(name, "EnemySpawnPreset", std::make_unique<EnemySpawnPreset>());
    for (const char* name : {"Items_A", "Items_Default"})
        content.Add(name, "ItemSpawnPreset", std::make_unique<ItemSpawnPreset>());

    // _default is set the way content sets it.
    WavePresetsTable waves;
    ItemPresetsTable items;
    engine::LoadErrors errors;
    // Carries pointers to the content and the error list, so both must outlive the two readers.
    engine::ReadContext ctx{"test", "tables", &content, &errors};
    engine::Json wavesJson = {{"_default", "Waves_Default"}, {"Waves", {"Waves_A", "Waves_B"}}};
    engine::Json itemsJson = {{"_default", "Items_Default"}, {"Items", {"Items_A"}}};
    engine::JsonReader wavesReader(wavesJson, ctx);
    waves.Visit(wavesReader);
    engine::JsonReader itemsReader(itemsJson, ctx);
    items.Visit(itemsReader);
    ASSERT_TRUE(errors.Empty()) << errors.Summary();

    EXPECT_EQ(waves.GetPreset("Waves_B"), content.Find<EnemySpawnPreset>("Waves_B"));
    // No preset has this name, so the default comes back, although it is not listed in Waves
    // itself.
    EXPECT_EQ(waves.GetPreset("Waves_Missing"), content.Find<EnemySpawnPreset>("Waves_Default"));
    EXPECT_EQ(items.GetPreset("Items_A"), content.Find<ItemSpawnPreset>("Items_A"));
    EXPECT_EQ(items.GetPreset(""), content.Find<ItemSpawnPreset>("Items_Default"));
}

TEST(TableLookups, GetColorTakesTheLastRowOfTheRarityElseWhite) {
    RarityColorTable table;
    // Rare has two rows with different colours, so the result shows which one wins: the later {0,
    // 1, 1, 1}.
    table.RarityColors = {
        {Rarity::Rare, {0, 0, 1, 1}}, {Rarity::Epic, {1, 0, 1, 1}}, {Rarity::Rare, {0, 1, 1, 1}}};
    EXPECT_EQ(table.GetColor(Rarity::Rare), (engine::Color{0, 1, 1, 1}));
    EXPECT_EQ(table.GetColor(Rarity::Epic), (engine::Color{1, 0, 1, 1}));
    // Cursed has no row, so the result is opaque white.
    EXPECT_EQ(table.GetColor(Rarity::Cursed), (engine::Color{1, 1, 1, 1}));
}

TEST(TableLookups, TalentCostGrowsByTheScaleCostPerCount) {
    GameConfigTable config;
    EXPECT_EQ(config.StartGold, 200);
    EXPECT_EQ(config.MajorGlyphs, 3);
    // With the default costs, a count of 7 still costs nothing.
    EXPECT_EQ(config.TalentCost(7), 0);

    config.TalentLearnBaseCost = 100;
    config.TalentLearnScaleCost = 25;
    EXPECT_EQ(config.TalentCost(0), 100);
    // The base of 100 plus 4 times 25 gives 200. At count 0 only the base remains.
    EXPECT_EQ(config.TalentCost(4), 200);

    config.TalentLearnScaleCost = std::numeric_limits<int>::max();
    // 100 plus three times the largest int does not fit in an int, so the cost must stop at the
    // maximum and not wrap to a negative price.
    EXPECT_EQ(config.TalentCost(3), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace game
