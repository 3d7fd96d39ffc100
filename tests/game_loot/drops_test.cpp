#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/instantiate.h"
#include "game/combat/character.h"
#include "game/combat/skill.h"
#include "game/loot/item_container.h"
#include "tests/game_loot/loot_fixture.h"

namespace game::test {
namespace {

using engine::Vec3;

class Drops : public LootTest {
protected:
    // A figure of the given owner and type at x, with a drop table of its own when named.
    Character* Figure(CharacterOwner owner, CharacterType type, float x,
                      const std::string& table = "") {
        engine::Json components = engine::Json::array({{{"type", "Character"},
                                                        {"Owner", static_cast<int>(owner)},
                                                        {"Type", static_cast<int>(type)},
                                                        {"_bodySocket", {0, 1, 0}}}});
        if (!table.empty())
            components.push_back({{"type", "CharacterDrop"}, {"_dropTable", table}});
        engine::SceneObject* o = Build({{"name", "Figure"}, {"components", components}});
        o->SetPosition(Vec3(x, 0, 0));
        return o->GetComponent<Character>();
    }
};

// What a table rolls, counted in pickups: chances are expected counts (0 never, 2 always twice, a
// quarter about one time in four), ammunition and health alike, and every coin of a gold roll is a
// pickup of its own, its amount rounded half to even.
TEST_F(Drops, ATableRollsItsChancesIntoPickupsCoinByCoin) {
    Install();
    engine::Random::Seed(7);
    const struct {
        float ammo, health;
        int rolls;
        int least, most;              // ammunition pickups over all rolls
        int healthLeast, healthMost;  // health pickups over all rolls
    } cases[] = {{0, 0, 50, 0, 0, 0, 0},
                 {2, 0, 50, 100, 100, 0, 0},
                 {0.25f, 0, 400, 80, 120, 0, 0},
                 {0, 1, 50, 0, 0, 50, 50},
                 {0, 0.25f, 400, 0, 0, 80, 120}};
    for (const auto& c : cases) {
        DropTable table;
        table.AmmoChance = c.ammo;
        table.HealthChance = c.health;
        loot->ReleasePool();
        int dropped = 0, healed = 0;
        for (int i = 0; i < c.rolls; ++i) {
            const size_t before = Active<Ammo>().size(), healthBefore = Active<Health>().size();
            loot->Drop(Vec3(0), table);
            dropped += static_cast<int>(Active<Ammo>().size() - before);
            healed += static_cast<int>(Active<Health>().size() - healthBefore);
        }
        SCOPED_TRACE(testing::Message() << c.ammo << " " << c.health);
        EXPECT_GE(dropped, c.least);
        EXPECT_LE(dropped, c.most);
        EXPECT_GE(healed, c.healthLeast);
        EXPECT_LE(healed, c.healthMost);
    }

    DropTable gold;
    gold.GoldChance = 2;
    gold.GoldAmount = engine::Vec2(2.5f, 2.5f);
    gold.EssenceChance = 1;
    gold.EssenceAmount = engine::Vec2(3.5f, 3.5f);
    loot->ReleasePool();
    loot->Drop(Vec3(0), gold);
    EXPECT_EQ(Active<Gold>().size(), 4u) << "two rolls of 2.5, each 2 coins";
    EXPECT_EQ(Active<Essence>().size(), 4u) << "one roll of 3.5: 4 coins";
    // The pool keeps every pickup it made; released ones are taken again before new ones.
    loot->ReleasePool();
    loot->Drop(Vec3(0), gold);
    EXPECT_EQ(loot->PooledCount<Gold>(), 4u);
}

// An enemy's death drops the global table once, filtered by its kind, and its own table through
// its CharacterDrop once more: never the own table twice. Figures that are no enemies drop nothing.
TEST_F(Drops, AnEnemyDropsTheGlobalTableByItsKindAndItsOwnTableOnce) {
    weapons->Weapons = {WeaponTemplate("W_Gun")};
    global->GoldChance = 1;
    global->GoldAmount = engine::Vec2(1, 1);
    global->AmmoChance = 1;
    global->HealthChance = 1;
    global->WeaponChance = 1;
    auto* own = AddAsset<DropTable>("D_Own", "DropTable");
    own->GoldChance = 1;
    own->GoldAmount = engine::Vec2(3, 3);
    Install();

    const struct {
        CharacterOwner owner;
        CharacterType type;
        const char* table;
        size_t gold, ammo, containers;
    } cases[] = {
        {CharacterOwner::Enemy, CharacterType::Common, "", 1, 1, 1},
        {CharacterOwner::Enemy, CharacterType::Summon, "", 0, 1, 0},
        {CharacterOwner::Enemy, CharacterType::Common, "D_Own", 4, 1, 1},
        {CharacterOwner::Player, CharacterType::Common, "", 0, 0, 0},
    };  // health is a consumable, as ammunition is: it falls wherever ammunition does
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.table);
        loot->ReleasePool();
        Figure(c.owner, c.type, 5, c.table)->Kill();
        EXPECT_EQ(Active<Gold>().size(), c.gold);
        EXPECT_EQ(Active<Ammo>().size(), c.ammo);
        EXPECT_EQ(Active<Health>().size(), c.ammo);
        EXPECT_EQ(Active<ItemContainer>().size(), c.containers);
    }
    // Thrown from the body point, aimed at its feet.
    loot->ReleasePool();
    Figure(CharacterOwner::Enemy, CharacterType::Common, 5)->Kill();
    ASSERT_EQ(Active<Gold>().size(), 1u);
    EXPECT_EQ(Active<Gold>()[0]->Owner().Position(), Vec3(5, 1, 0));
    EXPECT_EQ(Active<Gold>()[0]->EndPoint(), Vec3(5, 0.5f, 0)) << "no ground: the target itself";
}

// A figure's skill throws new weapons, each with its mods, and glyphs, each in a container.
TEST_F(Drops, TheDropItemSkillThrowsWeaponsWithModsAndGlyphs) {
    weapons->Weapons = {WeaponTemplate("W_A"), WeaponTemplate("W_B")};
    glyphs->Glyphs = {GlyphTemplate("G_Minor", false)};
    mods->WeaponMods = {Mod("@C1", Rarity::Common), Mod("@C2", Rarity::Common)};
    Install();
    engine::SceneObject* caster =
        Build({{"name", "Caster"},
               {"components", {{{"type", "Character"}, {"_bodySocket", {0, 1, 0}}}}},
               {"children",
                {{{"template", "SKL_DropItem"},
                  {"name", "Skill"},
                  {"components",
                   {{{"type", "DropItemSkill"},
                     {"_weaponsCount", 2},
                     {"_weaponMods", 2},
                     {"_minorGlyphsCount", 1},
                     {"_majorGlyphsCount", 0}}}}}}}});
    Character* character = caster->GetComponent<Character>();
    ASSERT_TRUE(character->GetSkill()->Use(character));
    const std::vector<ItemContainer*> thrown = Active<ItemContainer>();
    ASSERT_EQ(thrown.size(), 3u);
    int weaponsThrown = 0, glyphsThrown = 0;
    for (const ItemContainer* container : thrown) {
        if (const auto* weapon = container->Owner().GetComponentInChildren<Weapon>()) {
            ++weaponsThrown;
            EXPECT_EQ(weapon->WeaponMods().size(), 2u);
        }
        glyphsThrown += container->Owner().GetComponentInChildren<Glyph>() ? 1 : 0;
    }
    EXPECT_EQ(weaponsThrown, 2);
    EXPECT_EQ(glyphsThrown, 1);
}

// A pickup flies, lands and is taken once; one the hero cannot use waits where it lies: ammunition
// while every reserve is full, health at full health or while the hero is dead.
TEST_F(Drops, APickupIsClaimedOnceAndOnlyWhenTheHeroCanUseIt) {
    Install();
    Character* hero = Hero(2);
    Weapon* gun = hero->Weapons()[0].Get();
    const int gold = player->Gold();

    DropTable table;
    table.GoldChance = 1;
    table.GoldAmount = engine::Vec2(1, 1);
    table.AmmoChance = 1;
    loot->Drop(Vec3(0, 1, 2), Vec3(0, 0, 2), table);
    Gold* coin = Active<Gold>().at(0);
    Ammo* ammo = Active<Ammo>().at(0);
    StepSeconds(3);
    EXPECT_EQ(player->Gold(), gold + 1);
    EXPECT_FALSE(coin->Owner().ActiveSelf());
    StepSeconds(1);
    EXPECT_EQ(player->Gold(), gold + 1) << "claimed once";

    EXPECT_TRUE(ammo->Owner().ActiveSelf());
    EXPECT_EQ(ammo->Owner().Position(), ammo->EndPoint()) << "it does not move";
    gun->SetAmmo(10);
    StepSeconds(2);
    EXPECT_FALSE(ammo->Owner().ActiveSelf());
    EXPECT_EQ(gun->Ammo(), 20) << "a quarter of 40 more";
    EXPECT_EQ(hero->Weapons()[1]->Ammo(), 40) << "full already";

    // Tables never roll health: it is a pickup of its own.
    engine::SceneObject* object =
        engine::Instantiate(*engine::Content::Current().FindTemplate("LOOT_Health"));
    auto* potion = object->GetComponent<Health>();
    potion->Drop(Vec3(0, 1, 2), Vec3(0, 0, 2));
    StepSeconds(2);
    EXPECT_TRUE(potion->Owner().ActiveSelf()) << "at full health";
    hero->Kill();
    StepSeconds(2);
    EXPECT_TRUE(potion->Owner().ActiveSelf()) << "dead: nothing to heal";
    hero->Revive();
    hero->SetHealth(50);
    StepSeconds(2);
    EXPECT_FALSE(potion->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(hero->Health(), 50 + potion->Amount);
}

}  // namespace
}  // namespace game::test
