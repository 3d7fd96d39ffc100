#include "tests/game_weapons/weapons_fixture.h"

namespace game::test {
namespace {

struct Fired {
    Fired() { GameEvents::Subscribe<WeaponFiredEvent>(this, &Fired::On); }
    ~Fired() { GameEvents::Unsubscribe<WeaponFiredEvent>(this, &Fired::On); }
    void On(const WeaponFiredEvent& e) {
        if (e.Weapon) ++count;
    }
    int count = 0;
};

class FiveKindsScenario : public WeaponsTest {};

// A shipped weapon of every projectile kind, carried by the hero, brings down a dummy in front.
TEST_F(FiveKindsScenario, EveryKindOfWeaponKillsADummy) {
    struct Case {
        const char* weapon;
        float distance;
    };
    float z = 0;
    for (const Case c : {Case{"WPN_Rifle", 8}, Case{"WPN_Railgun", 10}, Case{"WPN_Launcher", 9},
                         Case{"WPN_GrenadeLauncher", 4}, Case{"WPN_Blade", 1.8f}}) {
        SCOPED_TRACE(c.weapon);
        z += 15;
        log.Clear();
        Fired fired;
        Character* hero = Carrier(c.weapon, {0, 0, z});
        ASSERT_NE(hero->ActiveWeapon(), nullptr);
        Character* dummy = Target("Dummy", {c.distance, 0, z}, 150);
        for (int step = 0; step < 50 * 30 && !dummy->Dead(); ++step) {
            // Aim from the muzzle at the body, as aim assist would.
            hero->SetTarget(dummy->BodySocket() - hero->ActiveWeapon()->LaunchSocket());
            Steps(1);
        }
        hero->SetTarget(engine::Vec3(0));
        EXPECT_TRUE(dummy->Dead());
        EXPECT_GT(fired.count, 0);
        EXPECT_GT(log.Count("Damaged Dummy<-Hero"), 0);
        EXPECT_EQ(log.Count("Killed Dummy<-Hero"), 1);
    }
}

}  // namespace
}  // namespace game::test
