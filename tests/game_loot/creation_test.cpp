#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/progression/player_talent.h"
#include "game/progression/quest.h"
#include "tests/game_loot/loot_fixture.h"

namespace game::test {
namespace {

class Creation : public LootTest {
protected:
    template <class T>
    static std::set<std::string> Names(const std::vector<T*>& items) {
        std::set<std::string> names;
        for (const T* item : items) names.insert(item->Name);
        return names;
    }
    static std::vector<std::string> ModNames(const Weapon& weapon) {
        std::vector<std::string> names;
        for (const WeaponMod& mod : weapon.WeaponMods()) names.push_back(mod.Name);
        return names;
    }
};

// Templates come from the drop pools without repeating in one call until a pool is dry; a
// weapon that may never drop is still made from its template; withheld quest rewards join the
// pools only once rebuilt.
TEST_F(Creation, PoolsGiveDistinctTemplatesUntilDryAndIgnoredOnesStayOut) {
    Weapon* a = WeaponTemplate("W_A");
    Weapon* b = WeaponTemplate("W_B");
    Weapon* c = WeaponTemplate("W_C");
    Weapon* reward = WeaponTemplate("W_Reward");
    weapons->Weapons = {a, b, c, a, reward};  // the first entry of a template counts
    ignore->Items = {c};
    Glyph* minor1 = GlyphTemplate("G_Minor1", false);
    Glyph* minor2 = GlyphTemplate("G_Minor2", false);
    Glyph* major = GlyphTemplate("G_Major", true);
    glyphs->Glyphs = {minor1, minor2, major};
    auto* quest = AddAsset<Quest>("Q_Reward", "Quest");
    quest->Name.Key = "@Q_REWARD";
    quest->RequiredAmount = 1;
    quest->WeaponRewards = {reward};
    quest->GlyphRewards = {major};
    quests->Quests = {quest};
    Install();

    EXPECT_EQ(loot->Weapons().size(), 4u);
    ASSERT_EQ(loot->WeaponDropPool().size(), 2u) << "ignored and withheld ones stay out";
    EXPECT_EQ(loot->WeaponDropPool()[0].Get(), a);
    EXPECT_EQ(loot->WeaponDropPool()[1].Get(), b);
    for (int i = 0; i < 3; ++i) {
        const std::vector<Weapon*> made = loot->CreateWeapons(4);
        EXPECT_EQ(Names(made), (std::set<std::string>{"W_A", "W_B"})) << "each once, then dry";
        EXPECT_EQ(made.size(), 2u);
    }
    for (int i = 0; i < 10; ++i) EXPECT_NE(loot->CreateWeapon(0)->Name, "W_C");
    Weapon* copy = loot->CreateWeapon(*c);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name, "W_C");
    EXPECT_NE(copy, c) << "a copy, not the template";

    EXPECT_EQ(Names(loot->CreateGlyphs(3, false)), (std::set<std::string>{"G_Minor1", "G_Minor2"}));
    EXPECT_EQ(loot->CreateGlyph(true), nullptr) << "the only major glyph is a quest's reward";
    EXPECT_TRUE(log.Contains("[LootManager] No major glyph may drop: none is made"));

    // The quest done: its rewards may drop once the pools are rebuilt.
    loot->SetGlobalWeaponDrop(quest->WeaponRewards, true);
    loot->SetGlobalGlyphDrop(quest->GlyphRewards, true);
    EXPECT_EQ(loot->WeaponDropPool().size(), 2u);
    loot->UpdateDropTables();
    EXPECT_EQ(loot->WeaponDropPool().size(), 3u);
    ASSERT_NE(loot->CreateGlyph(true), nullptr);
    EXPECT_EQ(loot->CreateGlyph(true)->Name, "G_Major");
}

TEST_F(Creation, AnEmptyPoolMakesNothingAndSaysSo) {
    Weapon* only = WeaponTemplate("W_Only");
    weapons->Weapons = {only};
    ignore->Items = {only};
    Install();
    EXPECT_EQ(loot->CreateWeapon(1), nullptr);
    EXPECT_TRUE(loot->CreateWeapons(3).empty());
    EXPECT_TRUE(log.Contains("[LootManager] No weapon may drop: none is made"));
    EXPECT_TRUE(loot->CreateGlyphs(2, false).empty());
}

// Mods are rolled by rarity, one step up on an upgrade; a weapon gets each mod once at most, and a
// roll whose rarity has nothing left adds nothing and says so.
TEST_F(Creation, ModsAreRolledByRarityOnceEachAndAnEmptyRarityAddsNothing) {
    weapons->Weapons = {WeaponTemplate("W_Gun")};
    mods->WeaponMods = {Mod("@C1", Rarity::Common), Mod("@C2", Rarity::Common),
                        Mod("@U1", Rarity::Uncommon), Mod("@L1", Rarity::Legendary),
                        Mod("@L2", Rarity::Legendary)};
    auto* upgrade = AddAsset<PlayerTalent>("T_Upgrade", "PlayerTalent");
    upgrade->Name.Key = "@T_UPGRADE";
    upgrade->TalentTiers.resize(1);
    upgrade->TalentTiers[0].PlayerMods = {
        PlayerMod{{PlayerStatMod{PlayerStat::WeaponModTierUpgradeChance, 1}}}};
    Install();

    const struct {
        Rarity rolled;
        bool upgraded;
        std::vector<std::string> mods;  // as a set: the order is the draw's
        bool warned;
    } cases[] = {
        {Rarity::Common, false, {"@C1", "@C2"}, true},
        {Rarity::Legendary, false, {"@L1", "@L2"}, true},
        {Rarity::Common, true, {"@U1"}, true},
        {Rarity::Legendary, true, {"@L1", "@L2"}, true},
        {Rarity::Cursed, false, {}, true},
    };
    // Three rolls on a weapon: the rarity's mods are used up or missing in every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.rolled) << " upgraded " << c.upgraded);
        SetRarities({{c.rolled, 1}});
        if (c.upgraded != !player->Talents().empty()) {
            if (c.upgraded)
                player->LearnTalent(upgrade);
            else
                player->UnlearnAllTalents();
        }
        const size_t before = log.Lines().size();
        Weapon* weapon = loot->CreateWeapon(3);
        ASSERT_NE(weapon, nullptr);
        const std::vector<std::string> names = ModNames(*weapon);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
                  std::set<std::string>(c.mods.begin(), c.mods.end()));
        EXPECT_EQ(names.size(), c.mods.size()) << "no mod twice";
        bool warned = false;
        for (size_t i = before; i < log.Lines().size(); ++i)
            warned = warned || log.Lines()[i].find("mod is left") != std::string::npos;
        EXPECT_EQ(warned, c.warned);
    }

    // By name, or as a record; an unknown name adds nothing. Each weapon holds its own copy.
    Weapon* weapon = loot->CreateWeapon(0);
    loot->AddMod(*weapon, "@U1");
    loot->AddMod(*weapon, "@NO_SUCH_MOD");
    loot->AddMod(*weapon, Mod("@OWN", Rarity::Epic));
    EXPECT_EQ(ModNames(*weapon), (std::vector<std::string>{"@U1", "@OWN"}));
    EXPECT_TRUE(log.Contains("No weapon mod @NO_SUCH_MOD"));
}

}  // namespace
}  // namespace game::test
