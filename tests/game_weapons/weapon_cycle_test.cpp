/*
 * Drives the weapon's own cycle: charge, shots, magazine, reserve and reload, then the mods and
 * the saved record. Setting a target direction on the character makes its weapon fire during the
 * steps that follow, and a zero vector stops it. The numbers rest on steps of 0.02 s, so 50 steps
 * are one second. Shots and reloads are counted through global events, other state is read from
 * the weapon itself.
 */
#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

#include "game/core/tables/weapon_mods_table.h"
#include "game/persistence/weapon_data.h"
#include "tests/game_weapons/weapons_fixture.h"

namespace game::test {
namespace {

// Registers its own address with the event system, so the destructor must undo both subscriptions
// before the object goes away, and a copy would not be subscribed. It counts events from any
// weapon, which suits tests where a single one fires.
struct FiredLog {
    FiredLog() {
        GameEvents::Subscribe<WeaponFiredEvent>(this, &FiredLog::OnFired);
        GameEvents::Subscribe<WeaponReloadEvent>(this, &FiredLog::OnReload);
    }
    ~FiredLog() {
        GameEvents::Unsubscribe<WeaponFiredEvent>(this, &FiredLog::OnFired);
        GameEvents::Unsubscribe<WeaponReloadEvent>(this, &FiredLog::OnReload);
    }
    void OnFired(const WeaponFiredEvent&) { ++fired; }
    void OnReload(const WeaponReloadEvent&) { ++reloads; }
    int fired = 0;
    int reloads = 0;
};

class WeaponCycleTest : public WeaponsTest {
protected:
    FiredLog events;
};

TEST_F(WeaponCycleTest, AMagazineEmptiesThenReloadsFromTheReserve) {
    Character* hero = Shooter({{"_maxMagazine", 3},
                               {"_maxAmmo", 4},
                               {"_fireRate", 0.1},
                               {"_reloadTime", 0.5},
                               {"_projectile", "PRJ_Bullet"}});
    Weapon* gun = Gun(hero);
    EXPECT_EQ(gun->Magazine(), 3);
    EXPECT_EQ(gun->Ammo(), 4);
    // Any direction but zero holds the trigger.
    hero->SetTarget({1, 0, 0});
    Steps(1);
    EXPECT_TRUE(gun->Fire());
    Steps(20);  // 0.4 s: three shots, then empty
    EXPECT_EQ(events.fired, 3);
    EXPECT_EQ(gun->Magazine(), 0);
    EXPECT_TRUE(gun->Reloads());
    EXPECT_TRUE(hero->Reloads());
    Steps(30);
    EXPECT_FALSE(gun->Reloads());
    EXPECT_EQ(events.reloads, 1);
    EXPECT_GE(events.fired, 4) << "fires again after the reload";
    // Out of everything: it stops.
    Steps(200);
    EXPECT_EQ(gun->Magazine(), 0);
    EXPECT_EQ(gun->Ammo(), 0);
    // The 3 loaded and 4 in reserve are all fired: 3, then 3 after the first reload, then the last
    // 1.
    EXPECT_EQ(events.fired, 7);
    EXPECT_FALSE(gun->Reloads());
}

TEST_F(WeaponCycleTest, ReloadMovesCartridgesAndKeepsItsFloor) {
    Character* hero = Shooter({{"_maxMagazine", 12}, {"_maxAmmo", 50}, {"_reloadTime", 0.05}});
    Weapon* gun = Gun(hero);
    gun->SetMagazine(3);
    gun->SetAmmo(10);
    gun->Reload();
    // Nine cartridges fill the 3 up to 12, and 10 - 9 leaves 1. The direct call does it at once,
    // without waiting for the reload time.
    EXPECT_EQ(gun->Magazine(), 12);
    EXPECT_EQ(gun->Ammo(), 1);
    EXPECT_TRUE(gun->FirstShot());
    // The configured 0.05 s is raised to the floor of 0.1 s.
    EXPECT_FLOAT_EQ(gun->ModedRealoadTime(), 0.1f);
    gun->SetAmmo(5);
    gun->SetMagazine(0);
    gun->Reload();
    EXPECT_EQ(gun->Magazine(), 5) << "the magazine takes all there is";
    EXPECT_EQ(gun->Ammo(), 0);
    // The setters clamp to the weapon's limits: 1000 becomes the maximum of 50 and -4 becomes 0.
    gun->SetAmmo(1000);
    gun->SetMagazine(-4);
    EXPECT_EQ(gun->Ammo(), 50);
    EXPECT_EQ(gun->Magazine(), 0);
    GiveWeapon(*hero, WeaponStat::ReloadTime, 0.5f);
    // The stat halves the floored 0.1, not the configured 0.05, so the floor applies before stats
    // and a modded reload may be shorter than it.
    EXPECT_FLOAT_EQ(gun->ModedRealoadTime(), 0.05f);
}

TEST_F(WeaponCycleTest, InfiniteAmmoRefillsTheReserveAndReturnedCartridgesNeverOverfill) {
    Character* hero = Shooter({{"_maxMagazine", 2},
                               {"_maxAmmo", 3},
                               {"_infiniteAmmo", true},
                               {"_fireRate", 0.05},
                               {"_projectile", "PRJ_Bullet"}});
    Weapon* gun = Gun(hero);
    GiveWeapon(*hero, WeaponStat::AmmoReturn, 1);
    hero->SetTarget({1, 0, 0});
    Steps(50);
    EXPECT_GT(events.fired, 5);
    EXPECT_EQ(gun->Magazine(), 2) << "every cartridge comes back, and none beyond the size";
    EXPECT_EQ(gun->Ammo(), 3);
    gun->SetMagazine(0);
    // Two cartridges go into the magazine, yet the reserve is back at its full 3.
    gun->Reload();
    EXPECT_EQ(gun->Ammo(), 3);
}

TEST_F(WeaponCycleTest, ChargeDelaysTheFirstShotOfABurst) {
    Character* hero =
        Shooter({{"_chargeTime", 0.3}, {"_fireRate", 1}, {"_projectile", "PRJ_Bullet"}});
    hero->SetTarget({1, 0, 0});
    // The charge takes 15 steps: ten are too few, twenty are enough. The fire rate of 1 s keeps a
    // second shot out of the window.
    Steps(10);
    EXPECT_EQ(events.fired, 0);
    EXPECT_GT(Gun(hero)->ChargeTimer(), 0);
    Steps(10);
    EXPECT_EQ(events.fired, 1);
    hero->SetTarget(engine::Vec3(0));
    Steps(1);
    EXPECT_FALSE(Gun(hero)->Fire());
    // Letting go drops the charge, so the next burst has to charge from the start.
    EXPECT_EQ(Gun(hero)->ChargeTimer(), 0);
}

TEST_F(WeaponCycleTest, SpreadStaysWithinItsCone) {
    Character* hero = Shooter({{"_spread", 10}, {"_projectile", "PRJ_Bullet"}});
    const engine::Quat aim = engine::LookRotation({1, 0, 0});
    // No steps are run, so each projectile still faces the way it was launched. With the aim along
    // +X, its yaw and pitch are the deviation itself.
    for (int i = 0; i < 200; ++i) Gun(hero)->LaunchDefault({0, 1, 0}, aim, 0, 1);
    float widest = 0;
    for (Projectile* p : Projectiles()) {
        const engine::Vec3 f = p->Owner().Forward();
        const float yaw = std::atan2(f.z, f.x) * 180 / 3.14159265f;
        const float pitch = std::asin(f.y) * 180 / 3.14159265f;
        // The extra 0.01 degrees absorbs rounding in the angle conversion.
        EXPECT_LE(std::abs(yaw), 10.01f);
        EXPECT_LE(std::abs(pitch), 10.01f);
        widest = std::max({widest, std::abs(yaw), std::abs(pitch)});
    }
    EXPECT_GT(widest, 7) << "the cone is used";
}

TEST_F(WeaponCycleTest, ModsAreCopiesWithTimersOfTheirOwn) {
    WeaponMod onKill;
    onKill.Name = "@MOD_TEST";
    onKill.Trigger = WeaponModTrigger::Kill;
    onKill.Duration = 1;
    onKill.WeaponStatMods.push_back({WeaponStat::Damage, 1});
    Character* a = Shooter({{"_damage", 10}}, {0, 0, 0});
    Character* b = Shooter({{"_damage", 10}}, {0, 0, 20});
    Gun(a)->AddMod(onKill);
    Gun(b)->AddMod(onKill);
    EXPECT_FLOAT_EQ(Gun(a)->ModedDamage(), 10) << "a triggered mod waits for its trigger";
    // One health point, so that the single hit from a is a kill and sets off the mod's trigger.
    Character* victim = Target("Victim", {5, 0, 0}, 1);
    victim->DealDamage(a, 10, DamageType::Base);
    ASSERT_TRUE(victim->Dead());
    // A damage bonus of 1 adds the whole base again: 10 x (1 + 1) = 20.
    EXPECT_FLOAT_EQ(Gun(a)->ModedDamage(), 20);
    EXPECT_FLOAT_EQ(Gun(b)->ModedDamage(), 10) << "the other weapon's copy is untouched";
    EXPECT_EQ(onKill.Timer, 0);
    // 1.02 s, just past the mod's duration of 1 s.
    Steps(51);
    EXPECT_FLOAT_EQ(Gun(a)->ModedDamage(), 10) << "the mod ran out";
}

TEST_F(WeaponCycleTest, AmmoGrowsOnKillAndOnCritUpToTheMaximum) {
    // A critical chance of 1 makes every hit critical, so the result does not hang on luck.
    Character* hero = Shooter({{"_maxAmmo", 100}, {"_critChance", 1}});
    Weapon* gun = Gun(hero);
    GiveWeapon(*hero, WeaponStat::AmmoOnCrit, 0.5f);
    gun->SetAmmo(20);
    Character* dummy = Target("Dummy", {5, 0, 0});
    gun->DamageTarget(dummy, hero, dummy->BodySocket(), 0.0f, 1.0f);
    // The gain is a share of the ammo held, not of the maximum: half of 20 adds 10. From 90 it
    // would reach 135 and is cut to 100.
    EXPECT_EQ(gun->Ammo(), 30);
    gun->SetAmmo(90);
    gun->DamageTarget(dummy, hero, dummy->BodySocket(), 0.0f, 1.0f);
    EXPECT_EQ(gun->Ammo(), 100);
}

TEST_F(WeaponCycleTest, TheSavedRecordRestoresModsAndCounts) {
    Character* hero = Shooter({{"Name", "@WEAPON_TEST"}, {"_maxMagazine", 8}, {"_maxAmmo", 40}});
    Weapon* gun = Gun(hero);
    auto* table = engine::Content::Current().FindAsset("WeaponModsTable");
    auto* mods = dynamic_cast<WeaponModsTable*>(table);
    ASSERT_NE(mods, nullptr);
    ASSERT_GE(mods->WeaponMods.size(), 2u);
    gun->AddMod(mods->WeaponMods[0]);
    gun->AddMod(mods->WeaponMods[1]);
    gun->SetMagazine(5);
    gun->SetAmmo(17);
    // The record keeps mods by name only. FromData finds them again in the table it is given.
    const WeaponData data = gun->ToData();
    EXPECT_EQ(data.Key, "@WEAPON_TEST");
    EXPECT_EQ(data.Mods,
              (std::vector<std::string>{mods->WeaponMods[0].Name, mods->WeaponMods[1].Name}));
    Character* other = Shooter({{"_maxMagazine", 8}, {"_maxAmmo", 40}}, {0, 0, 20});
    WeaponData withUnknown = data;
    withUnknown.Mods.push_back("@NO_SUCH_MOD");
    Gun(other)->FromData(withUnknown, *mods);
    // The unknown name is skipped without losing the two valid mods.
    EXPECT_EQ(Gun(other)->WeaponMods().size(), 2u);
    EXPECT_EQ(Gun(other)->Magazine(), 5);
    EXPECT_EQ(Gun(other)->Ammo(), 17);
}

TEST_F(WeaponCycleTest, DPSNeverDividesByZero) {
    Character* hero = Shooter({{"_damage", 10}, {"_fireRate", 0}});
    EXPECT_TRUE(std::isfinite(Gun(hero)->DPS()));
    // One fixed step stands in for the zero interval: 10 / 0.02 = 500.
    EXPECT_FLOAT_EQ(Gun(hero)->DPS(), 10 / engine::Time::FixedDeltaTime());
}

}  // namespace
}  // namespace game::test
