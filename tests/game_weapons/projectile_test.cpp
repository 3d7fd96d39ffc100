/*
 * Fires single projectiles of the bullet, beam, missile, grenade and blade kinds and checks what
 * they hit, when they end and how the pool reuses them. Most tests place characters at chosen
 * distances, launch directly from the weapon, run fixed steps of 0.02 s and then count hits in the
 * shared log. Launching directly leaves out the firing cycle, so one call gives one shot. Beams
 * deal their damage during the launch itself, while the others need steps to reach anything.
 */
#include "engine/physics/physics.h"
#include "game/combat/projectile_common.h"
#include "game/combat/projectile_hitscan.h"
#include "game/combat/projectile_melee.h"
#include "game/combat/projectile_missile.h"
#include "game/combat/projectile_physical.h"
#include "tests/game_weapons/weapons_fixture.h"

namespace game::test {
namespace {

class ProjectileTest : public WeaponsTest {
protected:
    // One shot straight along +X from chest height.
    Weapon* Fire(Character* hero) {
        Weapon* gun = Gun(hero);
        gun->LaunchSingle(hero->Owner().Position() + engine::Vec3(0, 1, 0),
                          engine::LookRotation({1, 0, 0}), 0, 1);
        return gun;
    }
    // Defaults are added only for keys the caller left out, so a test's own value wins:
    // Bullet({{"_range", 3}}) keeps its 3 and gains damage 10 and speed 20. The argument is a
    // copy, so filling it in changes nothing for the caller.
    engine::Json Bullet(engine::Json more = engine::Json::object()) {
        const engine::Json defaults = {{"_damage", 10},
                                       {"_projectile", "PRJ_Bullet"},
                                       {"_projectileSpeed", 20},
                                       {"_range", 20}};
        for (const auto& [key, value] : defaults.items())
            if (!more.contains(key)) more[key] = value;
        return more;
    }
};

TEST_F(ProjectileTest, StraightBulletsAndBeamsPierceAsManyAsTheirCount) {
    struct Case {
        const char* projectile;
        int pierce;
        int hit;
    };
    // Each case gets a lane of its own, 20 m further along Z, because the characters of earlier
    // cases stay in the scene.
    float z = 0;
    for (const Case c :
         {Case{"PRJ_Bullet", 0, 1}, Case{"PRJ_Bullet", 1, 2}, Case{"PRJ_Bullet", 2, 3},
          Case{"PRJ_Beam", 0, 1}, Case{"PRJ_Beam", 1, 2}, Case{"PRJ_Beam", 2, 3}}) {
        SCOPED_TRACE(std::string(c.projectile) + " pierce " + std::to_string(c.pierce));
        z += 20;
        Character* hero = Shooter(
            Bullet({{"_pierceThrough", c.pierce}, {"_projectile", c.projectile}}), {0, 0, z});
        std::vector<Character*> row;
        for (float x : {4.0f, 6.0f, 8.0f}) row.push_back(Target("Row", {x, 0, z}));
        Fire(hero);
        // 1.2 s, enough for a bullet at 20 m/s to use up its 20 m range.
        Steps(60);
        int hit = 0;
        for (Character* t : row) hit += HitsOn(t) > 0 ? 1 : 0;
        EXPECT_EQ(hit, c.hit);
        for (Character* t : row) EXPECT_LE(HitsOn(t), 1) << "never twice";
    }
}

TEST_F(ProjectileTest, AreaHitsCountTowardThePierceLimit) {
    // Pierce 2 ends on the third character hit, area hits included.
    Character* hero = Shooter(Bullet({{"_pierceThrough", 2}, {"_aoe", 1.5}}));
    Character* first = Target("First", {4, 0, 0});
    // 1.2 m beside First and so within the 1.5 m area. The count runs First, Beside, Second.
    // Third, at 12 m, is well within the 20 m range, so only the pierce limit can spare it.
    Character* beside = Target("Beside", {4, 0, 1.2f});
    Character* second = Target("Second", {8, 0, 0});
    Character* third = Target("Third", {12, 0, 0});
    Fire(hero);
    Steps(60);
    EXPECT_EQ(HitsOn(first), 1);
    EXPECT_EQ(HitsOn(beside), 1) << "the area hit";
    EXPECT_EQ(HitsOn(second), 1) << "the third character ends it";
    EXPECT_EQ(HitsOn(third), 0);
}

TEST_F(ProjectileTest, AWallEndsABulletAndStillTakesItsAreaDamage) {
    Character* hero = Shooter(Bullet({{"_aoe", 2}}));
    Wall({5, 1, 0}, {0.5f, 3, 3});
    Character* behind = Target("Behind", {8, 0, 0});
    // Off the line of flight but within the 2 m area around the hit on the wall, while Behind is 3
    // m past the wall's centre.
    Character* near = Target("Near", {5, 0, 1.6f});
    Fire(hero);
    Steps(60);
    EXPECT_EQ(HitsOn(behind), 0);
    EXPECT_EQ(HitsOn(near), 1);
    for (const auto& e : log.damaged) EXPECT_FLOAT_EQ(e.Amount, 5) << "area hits deal half";
}

TEST_F(ProjectileTest, AChainTurnsToTheNearestUnhitEnemy) {
    // From First the jumps are 3 m to Nearer, then 7 m across to Farther. On that second jump
    // First is closer, at 3 m, but has already been hit. Both jumps fit within the _fireRange of
    // 10.
    Character* hero = Shooter(Bullet({{"_chain", 2}, {"_fireRange", 10}}));
    Character* first = Target("First", {5, 0, 0});
    Character* nearer = Target("Nearer", {5, 0, 3});
    Character* farther = Target("Farther", {5, 0, -4});
    Fire(hero);
    Steps(100);
    EXPECT_EQ(HitsOn(first), 1);
    EXPECT_EQ(HitsOn(nearer), 1);
    EXPECT_EQ(HitsOn(farther), 1) << "the second jump, never back to one already hit";
    // The entries below are read by index, so the size has to be asserted first.
    ASSERT_EQ(log.damaged.size(), 3u);
    EXPECT_EQ(log.damaged[1].Target, nearer) << "nearest first";
}

TEST_F(ProjectileTest, ABeamStopsAtTheFirstObstacleAndBlastsAtTheMuzzle) {
    // Pierce 5 would be ample for both characters, so only the wall can save Far.
    Character* hero = Shooter(
        {{"_damage", 10}, {"_projectile", "PRJ_Beam"}, {"_pierceThrough", 5}, {"_range", 30}});
    Wall({6.25f, 1, 0}, {0.5f, 3, 3});
    Character* near = Target("Near", {4, 0, 0});
    Character* far = Target("Far", {8, 0, 0});
    Weapon* gun = Fire(hero);
    EXPECT_EQ(HitsOn(near), 1) << "resolved at launch";
    EXPECT_EQ(HitsOn(far), 0);
    ProjectileHitscan* beam = nullptr;
    // The last projectile listed decides the result, and a different kind in that place would
    // leave a null pointer. This works because only one shot has been fired so far.
    for (Projectile* p : Projectiles()) beam = dynamic_cast<ProjectileHitscan*>(p);
    ASSERT_NE(beam, nullptr);
    EXPECT_NEAR(beam->BeamLength(), 5.95f, 0.1f);
    // The trip takes 0.198 s, just under ten steps, so twelve leave a small margin.
    Steps(12);  // 5.95 m at 30 m/s
    EXPECT_FALSE(beam->Owner().ActiveSelf()) << "the visual travelled the beam and ended";
    EXPECT_NEAR(beam->Owner().Position().x, 5.95f, 0.1f);

    // The beam's blast is around the muzzle, not around what it hit.
    (void)gun;
    log.Clear();
    Character* blaster =
        Shooter({{"_damage", 10}, {"_projectile", "PRJ_Beam"}, {"_aoe", 2.5}}, {0, 0, 40});
    Character* struck = Target("Struck", {6, 0, 40});
    // About 1.8 m from the muzzle, within the 2.5 m blast. ByStruck is 2 m from the character hit,
    // so a blast centred there would reach it, but it is over 6 m from the muzzle.
    Character* byMuzzle = Target("ByMuzzle", {1, 0, 41.5f});
    Character* byStruck = Target("ByStruck", {6, 0, 42});
    Fire(blaster);
    EXPECT_EQ(HitsOn(struck), 1);
    EXPECT_EQ(HitsOn(byMuzzle), 1);
    EXPECT_EQ(HitsOn(byStruck), 0);
}

TEST_F(ProjectileTest, AMissileHomesUntilItsTargetIsBehindIt) {
    Character* hero = Shooter({{"_damage", 10},
                               {"_projectile", "PRJ_Missile"},
                               {"_projectileSpeed", 10},
                               {"_range", 30}});
    // 2.5 m off the line of fire, so it can be hit only if the missile turns.
    Character* aside = Target("Aside", {8, 0, 2.5f});
    Fire(hero);
    ProjectileMissile* missile = nullptr;
    for (Projectile* p : Projectiles()) missile = dynamic_cast<ProjectileMissile*>(p);
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->Locked(), aside);
    Steps(100);
    EXPECT_EQ(HitsOn(aside), 1) << "a straight shot would pass it";

    // One whose target steps behind it lets go and flies straight on.
    Character* ahead = Target("Ahead", {6, 0, 0.5f}, 1000);
    Fire(hero);
    // A copy that has ended may still be listed, switched off, so the one in flight is picked by
    // its active state.
    for (Projectile* p : Projectiles())
        if (p->Owner().ActiveSelf()) missile = dynamic_cast<ProjectileMissile*>(p);
    ASSERT_EQ(missile->Locked(), ahead);
    // The missile flies along +X from the origin, so a target at x = -5 is behind it.
    ahead->Warp({-5, 0, 0}, engine::kIdentity);
    // The lock is looked at again during a step, not at the moment the target moves.
    Steps(1);
    EXPECT_EQ(missile->Locked(), nullptr);
    const engine::Vec3 heading = missile->Owner().Forward();
    Steps(10);
    // A dot product within 0.0001 of 1 allows a turn of about 0.8 degrees in all ten steps, so any
    // homing left over would show.
    EXPECT_NEAR(glm::dot(missile->Owner().Forward(), heading), 1, 1e-4f);
}

TEST_F(ProjectileTest, AGrenadeEndsAfterItsBouncesOrItsLifetimeAndPooledOnesStartAnew) {
    Character* hero = Shooter({{"_damage", 10},
                               {"_projectile", "PRJ_Grenade"},
                               {"_projectileSpeed", 4},
                               {"_aoe", 5},
                               {"_range", 20}});
    Fire(hero);
    ProjectilePhysical* grenade = nullptr;
    for (Projectile* p : Projectiles()) grenade = dynamic_cast<ProjectilePhysical*>(p);
    ASSERT_NE(grenade, nullptr);
    int steps = 0;
    // The limit of 400 steps keeps a grenade that never ends from hanging the test. The checks
    // after the loop then fail instead.
    while (grenade->Owner().ActiveSelf() && steps < 400) {
        Steps(1);
        ++steps;
    }
    EXPECT_FALSE(grenade->Owner().ActiveSelf());
    EXPECT_GE(grenade->Collisions(), 1) << "bounce 0: the step after the first ground contact";
    // 100 steps are 2 s, short of the 3 s lifetime, so it must have been the bounce that ended it.
    EXPECT_LT(steps, 100);

    // In the air the whole lifetime: it ends after it, with its area damage where it is. The
    // reused copy lives its whole lifetime again rather than ending at the muzzle.
    engine::Physics::SetGravity({0, 0, 0});
    // Launched from z = -10 at 4 m/s for 3 s, the grenade ends at (3, 1, 2), within its 5 m area
    // of this target.
    Character* near = Target("Near", {4, 0, 2});
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        // Hits are counted from the log, so clearing it lets both rounds expect exactly one.
        log.Clear();
        Gun(hero)->LaunchSingle({3, 1, -10}, engine::LookRotation({0, 0, 1}), 0, 1);
        EXPECT_EQ(Gun(hero)->PooledProjectiles(), 1u) << "one copy, reused";
        steps = 0;
        while (grenade->Owner().ActiveSelf() && steps < 400) {
            Steps(1);
            ++steps;
        }
        EXPECT_NEAR(steps, 150, 2) << "its 3 s of life";
        EXPECT_NEAR(grenade->Owner().Position().z, 2, 0.1f) << "12 m in its 3 s";
        EXPECT_EQ(HitsOn(near), 1) << "its area damage at the end";
    }
}

TEST_F(ProjectileTest, ABladeHitsEveryoneItSweepsOnceAndAlternatesItsSense) {
    Character* hero = Shooter(
        {{"_damage", 10}, {"_projectile", "PRJ_Slash"}, {"_projectileSpeed", 10}, {"_aoe", 2}});
    Character* left = Target("Left", {1.2f, 0, 1});
    Character* right = Target("Right", {1.2f, 0, -1});
    // 1.5 m away and thus within the blade's reach of 2, so distance cannot be what spares it.
    Character* behind = Target("Behind", {-1.5f, 0, 0});
    Weapon* gun = Gun(hero);
    gun->LaunchSingle({0, 1, 0}, engine::LookRotation({1, 0, 0}), 0, 1);
    ProjectileMelee* blade = nullptr;
    for (Projectile* p : Projectiles()) blade = dynamic_cast<ProjectileMelee*>(p);
    ASSERT_NE(blade, nullptr);
    // Read while the first swing is under way, to compare with the value once that swing has
    // turned it over.
    const bool sense = blade->Backward();
    Steps(30);
    EXPECT_EQ(HitsOn(left), 1);
    EXPECT_EQ(HitsOn(right), 1);
    EXPECT_EQ(HitsOn(behind), 0) << "outside the swing's arc";
    EXPECT_NE(blade->Backward(), sense) << "the next swing goes the other way";
    Steps(20);
    EXPECT_FALSE(blade->Owner().ActiveSelf());
    gun->LaunchSingle({0, 1, 0}, engine::LookRotation({1, 0, 0}), 0, 1);
    EXPECT_EQ(gun->PooledProjectiles(), 1u);
    Steps(30);
    // The log was not cleared, so this is one hit from each swing. A list of already hit
    // characters kept from the first swing would leave it at 1.
    EXPECT_EQ(HitsOn(left), 2) << "a new swing hits again";
}

TEST_F(ProjectileTest, APooledBulletComesBackClean) {
    // At 20 m/s a bullet covers 0.4 m a step, so a range of 3 m is used up in about eight steps.
    // The first shot meets nobody, as the dummy is placed only afterwards.
    Character* hero = Shooter(Bullet({{"_range", 3}}));
    Fire(hero);
    Steps(20);
    ASSERT_EQ(Gun(hero)->PooledProjectiles(), 1u);
    auto* bullet = dynamic_cast<ProjectileCommon*>(Projectiles().front());
    ASSERT_NE(bullet, nullptr);
    EXPECT_FALSE(bullet->Owner().ActiveSelf()) << "beyond its range";
    Character* dummy = Target("Dummy", {2, 0, 0});
    Fire(hero);
    EXPECT_EQ(Gun(hero)->PooledProjectiles(), 1u);
    EXPECT_TRUE(bullet->Owner().ActiveSelf());
    // Read before any step, so these values show what the launch itself resets. Distance kept from
    // the first flight would end the bullet short of the dummy at 2 m.
    EXPECT_EQ(bullet->Distance(), 0);
    EXPECT_TRUE(bullet->Ignore().empty());
    Steps(20);
    EXPECT_EQ(HitsOn(dummy), 1);
    EXPECT_EQ(bullet->Owner().Parent()->Name(), "Projectiles");
}

TEST_F(ProjectileTest, AnEndedProjectileWaitsOutItsDelayOnceAndDoesNothingMeanwhile) {
    // The missile template lingers 0.3 s so that its trail fades.
    Character* hero = Shooter({{"_damage", 10}, {"_projectile", "PRJ_Missile"}, {"_range", 30}});
    Character* dummy = Target("Dummy", {3, 0, 0});
    Fire(hero);
    Projectile* missile = Projectiles().front();
    // Bounds the wait below, so that a missile that never ends fails the assertion instead of
    // looping forever.
    int steps = 0;
    while (!missile->Ended() && steps++ < 100) Steps(1);
    ASSERT_TRUE(missile->Ended());
    EXPECT_EQ(HitsOn(dummy), 1);
    // For the length of the delay it has ended, is waiting to be switched off and is still active,
    // all at once.
    EXPECT_TRUE(missile->Deactivation());
    EXPECT_TRUE(missile->Owner().ActiveSelf());
    const engine::Vec3 at = missile->Owner().Position();
    Steps(10);
    EXPECT_EQ(missile->Owner().Position(), at) << "it stays where it ended";
    EXPECT_EQ(HitsOn(dummy), 1);
    missile->Destroy();  // a second end changes nothing, nor restarts the wait
    // The delay of 0.3 s is 15 steps, and 10 + 6 = 16 just pass it. Had the second Destroy
    // restarted the wait, it would run until about step 25.
    Steps(6);
    EXPECT_FALSE(missile->Owner().ActiveSelf());
    EXPECT_FALSE(missile->Deactivation());
}

TEST_F(ProjectileTest, AShotWithoutSpeedLastsOneStep) {
    // A beam drawn at speed 0 ends on the next step; a blade swung at speed 0 sweeps in one step
    // and still meets what stands where it starts and where it ends.
    Character* gunner =
        Shooter({{"_damage", 10}, {"_projectile", "PRJ_Beam"}, {"_projectileSpeed", 0}});
    Character* swinger = Shooter(
        {{"_damage", 10}, {"_projectile", "PRJ_Slash"}, {"_projectileSpeed", 0}, {"_aoe", 2}},
        {0, 0, 30});
    Character* front = Target("Front", {5, 0, 0});
    // Start and End stand about 79 degrees to either side of the aim and 1.5 m out, near the two
    // ends of the swing. A blade that jumped from one end to the other without testing them would
    // miss one or both.
    Character* start = Target("Start", {0.3f, 0, 31.5f});
    Character* end = Target("End", {0.3f, 0, 28.5f});
    Gun(gunner)->LaunchSingle({0, 1, 0}, engine::LookRotation({1, 0, 0}), 0, 1);
    Gun(swinger)->LaunchSingle({0, 1, 30}, engine::LookRotation({1, 0, 0}), 0, 1);
    EXPECT_EQ(HitsOn(front), 1);
    Steps(3);
    for (Projectile* p : Projectiles()) {
        // The blade is in the same list, and only the beam is expected to be off by now.
        if (dynamic_cast<ProjectileHitscan*>(p)) {
            EXPECT_FALSE(p->Owner().ActiveSelf());
        }
    }
    EXPECT_EQ(HitsOn(start), 1);
    EXPECT_EQ(HitsOn(end), 1);
}

TEST_F(ProjectileTest, AProjectileWhoseOwnerIsGoneSwitchesOff) {
    Character* hero = Shooter(Bullet());
    Fire(hero);
    // A Ref instead of a plain pointer, because the projectile may be destroyed along with its
    // owner. Either outcome is accepted: gone, or still there but switched off.
    const engine::Ref<Projectile> bullet = Projectiles().front();
    world.Destroy(&hero->Owner());
    Steps(2);
    EXPECT_TRUE(!bullet || !bullet->Owner().ActiveSelf());
}

}  // namespace
}  // namespace game::test
