/*
 * Checks the pools, charges, death and buffs of a character over time. Most tests set a state, let
 * the world run to just before and just after a limit, and compare. What Give adds stays for the
 * rest of a test, so later expectations build on earlier ones. Death empties the pools and shuts
 * out restoring until Revive fills them again.
 */
#include "engine/core/scene_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {
namespace {

TEST_F(CombatTest, RegenerationRunsOncePerSecondFromTheFirstStep) {
    Character* c = Spawn("Hero", {{"_maxHealth", 100}, {"_maxShield", 0}});
    c->SetHealth(50);
    // 0.1 of 100 is 10 a second: 60 at the first step, nothing more 0.9 seconds later, 70 after
    // 1.1.
    Give(*c, CharacterStat::HealthRegenPercent, 0.1f);
    world.StepFrames(2);  // the first fixed step
    EXPECT_FLOAT_EQ(c->Health(), 60);
    Seconds(0.9);
    EXPECT_FLOAT_EQ(c->Health(), 60);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(c->Health(), 70);

    // The stats add up, 0.1 - 0.8 = -0.7. Two rounds would take 140 from 70, but the loss stops at
    // 1.
    Give(*c, CharacterStat::HealthRegenPercent, -0.8f);  // -70 % a second never kills
    Seconds(2.1);
    EXPECT_FLOAT_EQ(c->Health(), 1);
    EXPECT_FALSE(c->Dead());
}

TEST_F(CombatTest, TheShieldRechargesAfterItsDelayToExactlyItsMaximum) {
    Character* c = Spawn("Hero", {{"_maxHealth", 100},
                                  {"_maxShield", 50},
                                  {"_shieldRechargeRate", 0.5},
                                  {"_shieldRechargeDelay", 1}});
    c->DealDamage(nullptr, 40, DamageType::Base);
    ASSERT_FLOAT_EQ(c->Shield(), 10);
    Seconds(0.9);
    EXPECT_FLOAT_EQ(c->Shield(), 10) << "still within the delay";
    Seconds(0.5);
    EXPECT_GT(c->Shield(), 10);
    const float rising = c->Shield();
    c->DealDamage(nullptr, 1, DamageType::Base);  // a hit starts the delay again
    Seconds(0.9);
    EXPECT_NEAR(c->Shield(), rising - 1, 1e-4f);
    Seconds(3);
    EXPECT_EQ(c->Shield(), c->ModedMaxShield());

    // With a shield delay stat of 1 there is no delay at all.
    Give(*c, CharacterStat::ShieldRechargeDelay, 1);
    EXPECT_EQ(c->ModedShieldRechargeDelay(), 0);
}

TEST_F(CombatTest, ChargesAreCappedRemovedAndDecayOneASecondAfterTheirDuration) {
    Character* c = Spawn("Hero", {});
    c->AddCharges(ChargeType::Power, 5);
    // 5 is cut to the cap of 3. The log, and the return value of the removal below, give the
    // number actually moved, not the one asked for.
    EXPECT_EQ(c->PowerCharges(), 3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Gained Hero 0 3"}));
    EXPECT_EQ(c->RemoveCharges(ChargeType::Power, 5), 3);
    c->SetCharges(ChargeType::Power, 2);
    EXPECT_EQ(c->RemoveCharges(ChargeType::Power, 5), 2);
    EXPECT_EQ(c->PowerCharges(), 0);

    Give(*c, CharacterStat::MaxFrenzyCharges, 1.9f);  // truncated: one more
    // 3 + 1: the 0.9 is dropped, not rounded up.
    EXPECT_EQ(c->ModedMaxFrenzyCharges(), 4);
    log.Clear();
    c->AddCharges(ChargeType::Frenzy, 4);
    // The charges last five seconds and then go one at a time, at about 5, 6, 7 and 8 seconds; the
    // waits add up to 8.2, past the last one.
    Seconds(4.9);
    EXPECT_EQ(c->FrenzyCharges(), 4);
    Seconds(0.2);
    EXPECT_EQ(c->FrenzyCharges(), 3);
    Seconds(3.1);
    EXPECT_EQ(c->FrenzyCharges(), 0);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Gained Hero 1 4", "Lost Hero 1 1", "Lost Hero 1 1",
                                        "Lost Hero 1 1", "Lost Hero 1 1"}));
}

TEST_F(CombatTest, ChargesByChanceGiveTheWholePartAndTheFractionAsAChance) {
    Character* c = Spawn("Hero", {});
    // Keeps the cap far from the two or three charges counted here.
    Give(*c, CharacterStat::MaxEnduranceCharges, 10);
    int threes = 0;
    for (int i = 0; i < 400; ++i) {
        c->SetCharges(ChargeType::Endurance, 0);
        c->GainChargesByChance(ChargeType::Endurance, 2.3f);
        ASSERT_TRUE(c->EnduranceCharges() == 2 || c->EnduranceCharges() == 3);
        threes += c->EnduranceCharges() == 3;
    }
    // 0.3 * 400 = 120 expected, with a standard deviation of about 9, so 40 is a wide margin.
    EXPECT_NEAR(threes, 120, 40);

    // Taking damage gains endurance charges by the character's chance, never past the cap.
    Character* t = Spawn("Tank", {{"_maxHealth", 1000}});
    Give(*t, CharacterStat::EnduranceChargeChance, 2);
    // Three hits at two charges each would give 6 without the cap.
    for (int i = 0; i < 3; ++i) t->DealDamage(nullptr, 1, DamageType::Base);
    EXPECT_EQ(t->EnduranceCharges(), 3);
}

TEST_F(CombatTest, KillReviveAndWarp) {
    Character* c =
        Spawn("Hero", {{"CanBeRessurected", true}, {"_maxHealth", 100}, {"_maxShield", 20}});
    c->AddCharges(ChargeType::Power, 2);
    c->SetTarget({1, 0, 0});
    log.Clear();
    c->Kill();
    // The second call must do nothing: the log below holds one death.
    c->Kill();
    EXPECT_TRUE(c->Dead());
    EXPECT_EQ(c->Health() + c->Shield() + c->Armor(), 0);
    EXPECT_EQ(c->Target(), engine::Vec3(0));
    EXPECT_TRUE(c->Body()->IsKinematic());
    EXPECT_FALSE(c->Collider()->Enabled());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Lost Hero 0 2", "Died Hero"}));
    EXPECT_FALSE(c->Dash());
    c->RegenPercent(1, PoolType::Base);
    c->AddCharges(ChargeType::Power, 1);
    EXPECT_EQ(c->Health(), 0) << "nothing restores a dead character";
    EXPECT_EQ(c->PowerCharges(), 0);

    log.Clear();
    c->Revive();
    c->Revive();
    EXPECT_FALSE(c->Dead());
    EXPECT_EQ(c->Health(), 100);
    EXPECT_EQ(c->Shield(), 20);
    EXPECT_FALSE(c->Body()->IsKinematic());
    EXPECT_TRUE(c->Collider()->Enabled());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Revived Hero"}));

    c->Warp({3, 0, 4}, engine::Euler(0, 90, 0));
    EXPECT_EQ(c->Owner().Position(), engine::Vec3(3, 0, 4));
    EXPECT_NEAR(c->Collider()->Radius(), Character::SPAWN_RADIUS, 1e-4f) << "grows anew";
    // Long enough for the collider to grow back to its full radius of 0.4.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(c->Collider()->Radius(), 0.4f);
}

TEST_F(CombatTest, AFigureThatCannotBeResurrectedIsDestroyedFiveSecondsAfterDeath) {
    Character* c = Spawn("Dummy", {});
    // The reference turns false when the figure is destroyed, which the raw pointer cannot show; c
    // must not be used after that.
    engine::Ref<engine::SceneObject> figure = &c->Owner();
    c->Kill();
    Seconds(4.9);
    EXPECT_TRUE(figure);
    Seconds(0.2);
    EXPECT_FALSE(figure);
}

TEST_F(CombatTest, ABuffThatRaisesMaxHealthKeepsTheFillAndSoDoesItsExpiry) {
    Character* c = Spawn("Hero", {{"_maxHealth", 100}, {"_maxShield", 0}});
    c->SetHealth(50);
    // 100 * (1 + 1) = 200, and health at half full goes from 50 to 100. When the buff ends, the
    // same rule brings it back to 50, so the buff leaves no health behind.
    Buff::Create()->SetDuration(2)->AddCharacterStat(CharacterStat::MaxHealth, 1)->Apply(*c);
    EXPECT_EQ(c->ModedMaxHealth(), 200);
    EXPECT_EQ(c->Health(), 100);
    Seconds(1.9);
    EXPECT_EQ(c->Buffs().size(), 1u);
    Seconds(0.2);
    EXPECT_TRUE(c->Buffs().empty());
    EXPECT_EQ(c->ModedMaxHealth(), 100);
    EXPECT_EQ(c->Health(), 50);
    EXPECT_EQ(log.Count("BuffRemoved Hero"), 1);
}

TEST_F(CombatTest, StatsAreSumsOfEverySourceWithTheirOverrides) {
    Character* c = Spawn("Hero", {{"_maxHealth", 100}, {"_maxShield", 50}});
    Give(*c, CharacterStat::MaxHealth, 0.5f);
    Give(*c, CharacterStat::MaxHealth, 0.25f);
    // Shares are summed before they multiply: 100 * (1 + 0.5 + 0.25) = 175, not 187.5.
    EXPECT_FLOAT_EQ(c->ModedMaxHealth(), 175);
    Give(*c, CharacterStat::ShieldToHealth, 1);
    EXPECT_FLOAT_EQ(c->ModedMaxHealth(), 225);
    Give(*c, CharacterStat::HealthToShield, 0.1f);
    // Takes 0.1 of 175, the health before the shield's 50 is added, so the two conversions do not
    // feed each other.
    EXPECT_FLOAT_EQ(c->ModedMaxShield(), 50 + 17.5f);
    Give(*c, CharacterStat::HealthOverride, 30);
    EXPECT_FLOAT_EQ(c->ModedMaxHealth(), 30);
    Give(*c, CharacterStat::MaxSpeed, -3);
    // Sums below the floor are raised to it: 0 for the speed, 1 for the duration, 0 for the
    // chance.
    EXPECT_EQ(c->ModedMaxSpeed(), 0);
    Give(*c, CharacterStat::ChargesDuration, -2);
    EXPECT_EQ(c->ModedChargesDuration(), 1);
    Give(*c, CharacterStat::DeathAvoidChance, -1);
    EXPECT_EQ(c->ModedDeathAvoidChance(), 0);
}

}  // namespace
}  // namespace game::test
