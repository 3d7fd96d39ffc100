/*
 * Checks how a table of weighted rarities becomes running sums, and how a draw between zero and
 * the total is matched against those sums. Tests build their table through TableOf and then either
 * probe RarityAt with chosen draws or call Roll with a fixed seed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/random.h"
#include "game/core/tables/rarity_weight_table.h"

namespace game {
namespace {

// Sums, chances and the total are derived from the weights, so Recompute has to run before any
// lookup.
std::unique_ptr<RarityWeightTable> TableOf(std::initializer_list<RarityWeight> rows) {
    auto table = std::make_unique<RarityWeightTable>();
    table->RarityWeights = rows;
    table->Recompute();
    return table;
}

TEST(RarityWeightTable, RecomputeStoresRunningSumsChancesAndTheTotal) {
    auto table = TableOf({{Rarity::Common, 1}, {Rarity::Rare, 1}, {Rarity::Epic, 2}});
    EXPECT_FLOAT_EQ(table->Total(), 4);
    // Weights 1, 1, 2 add up to 1, 2, 4, and each chance is the weight over the total: 1/4, 1/4,
    // 2/4.
    const float sums[] = {1, 2, 4};
    const float chances[] = {0.25f, 0.25f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(table->RarityWeights[i].Sum, sums[i]);
        EXPECT_FLOAT_EQ(table->RarityWeights[i].Chance, chances[i]);
    }

    // Sums left by an earlier recomputation do not add up again.
    table->RarityWeights[0].Weight = 3;
    // The weights are now 3, 1, 2, so the sums restart as 3, 4, 6.
    table->Recompute();
    EXPECT_FLOAT_EQ(table->Total(), 6);
    EXPECT_FLOAT_EQ(table->RarityWeights[2].Sum, 6);
}

TEST(RarityWeightTable, ZeroWeightsGiveZeroChancesNotNaN) {
    auto table = TableOf({{Rarity::Common, 0}, {Rarity::Rare, 0}});
    EXPECT_EQ(table->Total(), 0);
    EXPECT_EQ(table->RarityWeights[0].Chance, 0);
    EXPECT_EQ(table->RarityWeights[1].Chance, 0);
    EXPECT_EQ(table->RarityAt(0), Rarity::Common);
}

TEST(RarityWeightTable, RarityAtPicksTheFirstRowWhoseSumReachesTheDraw) {
    const auto table = TableOf({{Rarity::Uncommon, 1}, {Rarity::Rare, 1}, {Rarity::Epic, 2}});
    struct Case {
        float r;
        Rarity expected;
    };
    // The sums are 1, 2, 4 and a draw equal to a sum still belongs to that row: 1.0 gives the
    // first, 1.5 the second. A draw of 4.5 is past the last sum and falls back to Common, which
    // this table does not even hold.
    const Case cases[] = {{0.0f, Rarity::Uncommon}, {1.0f, Rarity::Uncommon},
                          {1.5f, Rarity::Rare},     {2.0f, Rarity::Rare},
                          {4.0f, Rarity::Epic},     {4.5f, Rarity::Common}};
    for (const Case& c : cases) EXPECT_EQ(table->RarityAt(c.r), c.expected) << "r = " << c.r;

    EXPECT_EQ(RarityWeightTable().RarityAt(0), Rarity::Common);
}

TEST(RarityWeightTable, RowsWithoutWeightAreNeverRolled) {
    const auto table = TableOf({{Rarity::Cursed, 0}, {Rarity::Rare, 1}, {Rarity::Legendary, 0}});
    // The Cursed row has sum 0, which a draw of 0 already reaches, so weightless rows must be
    // passed over explicitly.
    EXPECT_EQ(table->RarityAt(0), Rarity::Rare);
    engine::Random::Seed(7);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(table->Roll(), Rarity::Rare);
}

TEST(RarityWeightTable, RollDrawsAcrossTheWholeTotal) {
    const auto table = TableOf({{Rarity::Common, 1}, {Rarity::Legendary, 1}});
    engine::Random::Seed(11);
    std::set<Rarity> seen;
    // With equal weights both rarities should turn up within 200 draws; the fixed seed makes the
    // outcome repeatable.
    for (int i = 0; i < 200; ++i) seen.insert(table->Roll());
    EXPECT_EQ(seen, (std::set<Rarity>{Rarity::Common, Rarity::Legendary}));
}

TEST(RarityWeightTable, UpgradeStepsUpToLegendaryAndLeavesCursed) {
    const std::pair<Rarity, Rarity> cases[] = {
        {Rarity::Common, Rarity::Uncommon},     {Rarity::Uncommon, Rarity::Rare},
        {Rarity::Rare, Rarity::Epic},           {Rarity::Epic, Rarity::Legendary},
        {Rarity::Legendary, Rarity::Legendary}, {Rarity::Cursed, Rarity::Cursed}};
    for (auto [from, to] : cases)
        EXPECT_EQ(RarityWeightTable::Upgrade(from), to) << static_cast<int>(from);
}

}  // namespace
}  // namespace game
