/*
 * Checks how a weapon's base damage, its own fields and the buffs on its owner turn into one hit,
 * mostly by calling DamageTarget directly and reading the damage events in the fixture's log.
 * Shooter builds a figure with a weapon from JSON fields, GiveWeapon adds stats as permanent
 * buffs, and Target supplies an enemy without shield or armor. Results that depend on chance are
 * drawn many times and their share is compared with the expected one. No test here steps frames
 * itself, so the numbers come straight from the calls.
 */
#include <map>
#include <set>

#include "game/core/chance_to_count.h"
#include "tests/game_weapons/weapons_fixture.h"

namespace game::test {
namespace {

class WeaponDamageTest : public WeaponsTest {};

// One row of the formula table. The stats become buffs on the shooter, while extra and area go to
// DamageTarget as arguments.
struct DamageCase {
    const char* name;
    engine::Json weapon;  // weapon fields beyond the base of 10 damage
    std::vector<std::pair<WeaponStat, float>> stats;
    float extra;
    bool area;
    DamageType type;
    float expected;  // before the pool's element multiplier
};

TEST_F(WeaponDamageTest, OneHitFollowsTheFormula) {
    using S = WeaponStat;
    // The override and the elemental bonus add up before they multiply: 0.5 and 0.1 give 10 * 1.6
    // = 16, not 10 * 1.5 * 1.1 = 16.5. An area hit starts from half, so a bonus of 0.25 gives 10 *
    // 0.75 = 7.5. A critical hit drops the non-critical bonus, hence 20 and not 24. A bonus of -3
    // would give 10 * (1 - 3) = -20, which is held at 0.
    const std::vector<DamageCase> cases = {
        {"plain", {}, {}, 0, false, DamageType::Base, 10},
        {"extra factor", {}, {}, 0.5f, false, DamageType::Base, 15},
        {"non-critical bonus", {}, {{S::NonCritDamage, 0.2f}}, 0, false, DamageType::Base, 12},
        {"area half", {}, {}, 0, true, DamageType::Base, 5},
        {"area with bonus", {}, {{S::AOEDamage, 0.25f}}, 0, true, DamageType::Base, 7.5f},
        {"crit tier 1",
         {{"_critChance", 1}, {"_critMutiplier", 2}},
         {{S::NonCritDamage, 0.2f}},
         0,
         false,
         DamageType::Base,
         20},
        {"crit tier 2",
         {{"_critChance", 2}, {"_critMutiplier", 2}},
         {},
         0,
         false,
         DamageType::Base,
         40},
        {"crit overrides",
         {{"_critChance", 0}},
         {{S::CritChanceOverride, 1}, {S::CritMultiplierOverride, 3}},
         0,
         false,
         DamageType::Base,
         30},
        {"non-elemental",
         {},
         {{S::NonElementalDamage, 0.3f}, {S::ElementalDamage, 0.5f}},
         0,
         false,
         DamageType::Base,
         13},
        {"element override",
         {},
         {{S::ElementOverrideFire, 0.5f}, {S::ElementalDamage, 0.1f}},
         0,
         false,
         DamageType::Fire,
         16},
        {"strongest override wins",
         {},
         {{S::ElementOverrideFire, 0.2f}, {S::ElementOverrideCorrosive, 0.3f}},
         0,
         false,
         DamageType::Corrosive,
         13},
        {"weapon element",
         {{"DamageType", 2}},
         {{S::ElectricDamage, 0.4f}},
         0,
         false,
         DamageType::Electric,
         14},
        {"full life",
         {},
         {{S::FullLifeDamage, 0.4f}, {S::LowLifeDamage, 1}},
         0,
         false,
         DamageType::Base,
         14},
        {"full magazine has no low bonus",
         {},
         {{S::MagazineLowAmountDamage, 0.5f}},
         0,
         false,
         DamageType::Base,
         10},
        {"a negative hit deals nothing",
         {},
         {{S::NonCritDamage, -3}},
         0,
         false,
         DamageType::Base,
         0},
    };
    float z = 0;
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by all rows, so it is emptied to make damaged[0] this row's hit.
        log.Clear();
        engine::Json fields = c.weapon;
        // Set after the copy, so the base is 10 whatever the row's own fields hold.
        fields["_damage"] = 10;
        z += 50;  // each case a pair of its own
        Character* hero = Shooter(fields, {0, 0, z});
        Character* dummy = Target("Dummy", {5, 0, z});
        for (const auto& [stat, scale] : c.stats) GiveWeapon(*hero, stat, scale);
        Gun(hero)->DamageTarget(dummy, hero, dummy->BodySocket(), 10.0f, c.extra, false, c.area);
        // Even the row that deals 0 must report one event. The assert also guards the index below.
        ASSERT_EQ(log.damaged.size(), 1u);
        EXPECT_EQ(log.damaged[0].DamageType, c.type);
        EXPECT_NEAR(log.damaged[0].Amount,
                    c.expected * Character::DamageMultiplier(c.type, PoolType::Base), 1e-3f);
    }
}

TEST_F(WeaponDamageTest, TheLowMagazineBonusCountsWholeMagazinesAndNeverGoesNegative) {
    Character* hero = Shooter({{"_damage", 10}, {"_maxMagazine", 10}});
    Character* dummy = Target("Dummy", {5, 0, 0});
    Weapon* gun = Gun(hero);
    GiveWeapon(*hero, WeaponStat::MagazineLowAmountDamage, 0.5f);
    gun->SetMagazine(9);
    // With 9 of 10 rounds the bonus is the full 0.5 and not a tenth of it, because 9 rounds hold
    // no whole magazine.
    EXPECT_FLOAT_EQ(gun->ModedMagazineLowAmountDamage(), 0.5f) << "not full";
    gun->SetMagazine(10);
    EXPECT_FLOAT_EQ(gun->ModedMagazineLowAmountDamage(), 0);
    // The maximum shrinks to under half of what is loaded.
    GiveWeapon(*hero, WeaponStat::MaxMagazineOverride, 4);
    // The loaded rounds stay when the maximum drops to 4. Ten rounds are then two whole magazines,
    // and one minus two would make the bonus -0.5 if it were not held at 0.
    EXPECT_EQ(gun->Magazine(), 10);
    EXPECT_FLOAT_EQ(gun->ModedMagazineLowAmountDamage(), 0);
    gun->DamageTarget(dummy, hero, dummy->BodySocket(), 10.0f, 0.0f, false, false);
    ASSERT_EQ(log.damaged.size(), 1u);
    // A bonus of -0.5 would show here as 5.
    EXPECT_FLOAT_EQ(log.damaged[0].Amount, 10);
}

TEST_F(WeaponDamageTest, CriticalTiersAndMultistrikeDrawTheirFractions) {
    Character* hero = Shooter({{"_critChance", 1.3}, {"_multistrike", 1.5}});
    Weapon* gun = Gun(hero);
    std::map<int, int> tiers;
    std::map<int, int> strikes;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        // A crit chance of 1.3 means tier 1 for certain and tier 2 in 30 percent of the draws. A
        // multistrike of 1.5 gives 1 or 2 in the same way.
        ++tiers[ChanceToCount(gun->ModedCritChance())];
        ++strikes[gun->ModedMultistrike()];
    }
    // The size is read before tiers[2], since operator[] inserts a missing key. Over 4000 draws
    // the share has a standard deviation of about 0.007, so a tolerance of 0.03 spans about four
    // of them.
    EXPECT_EQ(tiers.size(), 2u);
    EXPECT_NEAR(tiers[2] / double(kDraws), 0.3, 0.03);
    EXPECT_EQ(strikes.size(), 2u);
    EXPECT_NEAR(strikes[2] / double(kDraws), 0.5, 0.03);
    // DPS uses the average multistrike of 1.5 and not a draw, and the crit chance of 1.3 does not
    // enter it.
    EXPECT_FLOAT_EQ(gun->DPS(), gun->ModedDamage() * 1.5f / gun->ModedFireRate());

    // Each further projectile of a shot needs a draw of its own: one, or two about half the time.
    // A draw of 1.5 is never 3, so a third never follows.
    Character* shooter =
        Shooter({{"_multistrike", 1.5}, {"_projectile", "PRJ_Bullet"}}, {0, 0, 50});
    std::map<int, int> launched;
    // Projectiles() also returns the inactive ones in the pool, so only active ones count. The
    // difference around a launch is what that launch added.
    auto flying = [&] {
        int n = 0;
        for (Projectile* p : Projectiles()) n += p->Owner().ActiveSelf() ? 1 : 0;
        return n;
    };
    for (int i = 0; i < 400; ++i) {
        const int before = flying();
        Gun(shooter)->LaunchDefault({0, 1, 50}, engine::kIdentity, 0, 1);
        ++launched[flying() - before];
    }
    EXPECT_EQ(launched[0], 0);
    EXPECT_NEAR(launched[2] / 400.0, 0.5, 0.08);
    EXPECT_EQ(launched[1] + launched[2], 400);
}

TEST_F(WeaponDamageTest, EqualOverridesChangeTheElementBetweenHits) {
    Character* hero = Shooter({});
    for (WeaponStat s : {WeaponStat::ElementOverrideFire, WeaponStat::ElementOverrideElectric,
                         WeaponStat::ElementOverrideCorrosive})
        GiveWeapon(*hero, s, 0.2f);
    std::set<DamageType> seen;
    // With an even draw, the odds of missing one of three elements in 100 tries are about 3 *
    // (2/3)^100, which is negligible. Comparing whole sets also rules out a fourth type.
    for (int i = 0; i < 100; ++i) seen.insert(Gun(hero)->ModedDamageType());
    EXPECT_EQ(seen, (std::set<DamageType>{DamageType::Fire, DamageType::Electric,
                                          DamageType::Corrosive}));
}

TEST_F(WeaponDamageTest, StatusesFollowTheElementAndCriticalHitsAreAnnounced) {
    // Status and crit chances of 1 make both outcomes certain, so a single hit is enough.
    Character* hero = Shooter({{"DamageType", 1}, {"_statusChance", 1}, {"_critChance", 1}});
    Character* dummy = Target("Dummy", {5, 0, 0});
    int crits = 0;
    struct Counter {
        int* n;
        void On(const CriticalHitEvent&) { ++*n; }
    } counter{&crits};
    // The counter is a local, so it must be unsubscribed before the test returns. The checks come
    // after that, because a failed ASSERT leaves the function at once.
    GameEvents::Subscribe<CriticalHitEvent>(&counter, &Counter::On);
    Gun(hero)->DamageTarget(dummy, hero, dummy->BodySocket(), 0.0f, 1.0f);
    GameEvents::Unsubscribe<CriticalHitEvent>(&counter, &Counter::On);
    EXPECT_EQ(crits, 1);
    ASSERT_EQ(log.Count("Status Dummy"), 1);
    EXPECT_NE(log.lines.back().find("FireStatus"), std::string::npos) << log.lines.back();
}

TEST_F(WeaponDamageTest, WithoutAnOwnerOwnerFactorsAreNeutral) {
    SpawnObject({{"name", "Loose"}, {"components", {{{"type", "Weapon"}, {"_damage", 10}}}}});
    Weapon* loose = nullptr;
    // This weapon sits on a root object with no character above it, so there is no figure to ask
    // for it and the scenes' roots are searched by name.
    for (auto& scene : world.Scenes())
        for (auto& root : scene->Roots())
            if (root->Name() == "Loose") loose = root->GetComponent<Weapon>();
    ASSERT_NE(loose, nullptr);
    EXPECT_FLOAT_EQ(loose->ModedDamage(), 10);
    EXPECT_FLOAT_EQ(loose->ModedLowLifeDamage(), 0);
    EXPECT_FLOAT_EQ(loose->ModedFullLifeDamage(), 0);
    Character* dummy = Target("Dummy", {5, 0, 0});
    loose->DamageTarget(dummy, nullptr, dummy->BodySocket(), 0.0f, 1.0f);
    EXPECT_EQ(log.damaged.size(), 1u);
}

}  // namespace
}  // namespace game::test
