/*
 * Checks how one call of DealDamage turns an amount into losses of shield, armor and health, and
 * which events it raises. A table of cases drives one parameterized test: each row builds a fresh
 * target, prepares it, hits it once and compares the pools, the reported total and the event
 * order. The separate tests cover what a row cannot show: head size, hits on a corpse, random
 * avoidance, reflection and recovery on a kill.
 */
#include <functional>

#include "tests/game_combat/combat_fixture.h"

namespace game::test {
namespace {

// The rows of Cases fill these members by position, so a member added or moved here must be
// matched in each row.
struct DamageCase {
    const char* name;
    engine::Json fields;                    // of the target
    std::function<void(Character&)> setUp;  // stats, charges, pool levels
    float amount;
    DamageType type;
    bool atHead;
    // Expected pools after the hit, then the amount the event reports. The total can exceed what
    // the pools lost: 130 against 100 health reports 130.
    float health, armor, shield, total;
    std::vector<std::string> events;
};

const std::vector<std::string> kHit = {"Damaged Target<-Attacker", "Hit Target<-Attacker"};
// The order counts: the death is reported before the damage that caused it.
const std::vector<std::string> kLethal = {"Killed Target<-Attacker", "Died Target",
                                          "Damaged Target<-Attacker", "Hit Target<-Attacker"};

std::vector<DamageCase> Cases() {
    auto none = [](Character&) {};
    // Captures by value, because the returned function runs after this call has ended.
    auto stat = [](CharacterStat s, float v) { return [s, v](Character& c) { Give(c, s, v); }; };
    // With a shield of 50, small results can be read off the shield while health stays at 100: a
    // resistance of 1.2 counts as 0.9, so 100 becomes 10 and leaves 40.
    const engine::Json plain = {{"_maxHealth", 100}, {"_maxShield", 50}};
    const engine::Json bare = {{"_maxHealth", 100}, {"_maxShield", 0}};
    // Two kinds of row sit at a limit. Lethal fire: 80 of the 100 empties the health at 1.25
    // times, and the 20 left over is added unscaled, so the total is 120 and not 125. One-shot
    // protection keeps 1 health for a target hit at 85 of 100, while at 79 the same 500 kills.
    return {
        {"ShieldBreaksIntoHealth", plain, none, 100, DamageType::Base, false, 50, 0, 0, 100, kHit},
        {"ElectricBreaksShieldAtItsRate", plain, none, 100, DamageType::Electric, false, 40, 0, 0,
         110, kHit},
        {"CorrosiveIsWeakOnShield", plain, none, 40, DamageType::Corrosive, false, 100, 0, 20, 30,
         kHit},
        {"FireBurnsThroughArmorIntoHealth",
         {{"_maxHealth", 100}, {"_maxShield", 0}, {"_maxArmor", 40}},
         none,
         60,
         DamageType::Fire,
         false,
         75,
         0,
         0,
         65,
         kHit},
        {"InvincibilityRemovesItsShareFirst", plain, stat(CharacterStat::Invincibility, 0.5f), 40,
         DamageType::Base, false, 100, 0, 30, 20, kHit},
        {"InvincibilityAboveOneRemovesAll", plain, stat(CharacterStat::Invincibility, 1.5f), 40,
         DamageType::Base, false, 100, 0, 50, 0, kHit},
        {"NegativeInvincibilityCountsAsNone", plain, stat(CharacterStat::Invincibility, -0.5f), 40,
         DamageType::Base, false, 100, 0, 10, 40, kHit},
        {"ResistanceIsCappedAtNinetyPercent", plain, stat(CharacterStat::DamageResistance, 1.2f),
         100, DamageType::Base, false, 100, 0, 40, 10, kHit},
        {"NegativeResistanceAddsDamage", plain, stat(CharacterStat::DamageResistance, -0.5f), 20,
         DamageType::Base, false, 100, 0, 20, 30, kHit},
        {"LowLifeResistanceAtOneFifthHealth", bare,
         [](Character& c) {
             Give(c, CharacterStat::LowLifeDamageResistance, 0.5f);
             // 20 of 100 is exactly the limit and still counts as low: 10 becomes 5 and health
             // ends at 15.
             c.SetHealth(20);
         },
         10, DamageType::Base, false, 15, 0, 0, 5, kHit},
        {"LowLifeResistanceNotAboveOneFifth", bare,
         [](Character& c) {
             Give(c, CharacterStat::LowLifeDamageResistance, 0.5f);
             c.SetHealth(21);
         },
         10, DamageType::Base, false, 11, 0, 0, 10, kHit},
        {"NoShieldResistanceWithAnEmptyShield", bare,
         stat(CharacterStat::NoShieldDamageResistance, 0.5f), 10, DamageType::Base, false, 95, 0, 0,
         5, kHit},
        {"NoShieldResistanceNotWhileShielded", plain,
         stat(CharacterStat::NoShieldDamageResistance, 0.5f), 10, DamageType::Base, false, 100, 0,
         40, 10, kHit},
        {"EnduranceChargesResist", bare, [](Character& c) { c.SetEnduranceCharges(2); }, 100,
         DamageType::Base, false, 10, 0, 0, 90, kHit},
        {"HeadshotsCountMore", plain, none, 40, DamageType::Base, true, 100, 0, 0, 50, kHit},
        {"ExactlyAllHealthLeavesTheTargetAliveAtZero", bare, none, 100, DamageType::Base, false, 0,
         0, 0, 100, kHit},
        {"LethalHit", bare, none, 130, DamageType::Base, false, 0, 0, 0, 130, kLethal},
        {"LethalFireReportsHealthPlusTheRest", bare, none, 100, DamageType::Fire, false, 0, 0, 0,
         100 + (100 - 100 / 1.25f), kLethal},
        {"OneShotProtectionAtEightyFivePercent",
         {{"_maxHealth", 100}, {"_maxShield", 0}, {"OneShotProtection", true}},
         [](Character& c) { c.SetHealth(85); },
         500,
         DamageType::Base,
         false,
         1,
         0,
         0,
         500,
         kHit},
        {"OneShotProtectionNotAtSeventyNine",
         {{"_maxHealth", 100}, {"_maxShield", 0}, {"OneShotProtection", true}},
         [](Character& c) { c.SetHealth(79); },
         500,
         DamageType::Base,
         false,
         0,
         0,
         0,
         500,
         kLethal},
        {"DeathAvoidanceLeavesOneHealth", bare, stat(CharacterStat::DeathAvoidChance, 1), 500,
         DamageType::Base, false, 1, 0, 0, 500, kHit},
    };
}

class DamagePipeline : public CombatTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagePipeline, TakesEachStepInOrder) {
    const DamageCase& c = GetParam();
    Character* attacker = Spawn("Attacker", {{"Owner", 1}}, {5, 0, 0});
    Character* target = Spawn("Target", c.fields);
    // Runs after the spawn, as it needs a live character, and before the clear, so that lines
    // logged by the setup do not reach the comparison.
    c.setUp(*target);
    log.Clear();

    const engine::Vec3 point = c.atHead ? target->HeadSocket() : target->BodySocket();
    target->DealDamage(attacker, c.amount, c.type, point, 0, false);

    EXPECT_NEAR(target->Health(), c.health, 1e-3f);
    EXPECT_NEAR(target->Armor(), c.armor, 1e-3f);
    EXPECT_NEAR(target->Shield(), c.shield, 1e-3f);
    ASSERT_EQ(log.damaged.size(), 1u);
    EXPECT_NEAR(log.damaged[0].Amount, c.total, 1e-3f);
    EXPECT_EQ(log.damaged[0].Headshot, c.atHead);
    std::vector<std::string> kinds;
    for (const auto& line : log.lines) {
        if (line.rfind("Gained", 0) == 0 || line.rfind("Lost", 0) == 0) continue;
        // Cuts at the last space: "Damaged Target<-Attacker 40.0" becomes "Damaged
        // Target<-Attacker". The amount was already checked with a tolerance.
        kinds.push_back(line.rfind("Damaged", 0) == 0 ? line.substr(0, line.rfind(' ')) : line);
    }
    EXPECT_EQ(kinds, c.events);
}

// The row names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, DamagePipeline, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombatTest, TheHeadRadiusGrowsWithTheFigure) {
    Character* target = Spawn("Target", {{"_maxHealth", 1000}, {"_maxShield", 0}});
    const engine::Vec3 aside(0.4f, 0, 0);  // beside a head of radius 0.25
    target->DealDamage(nullptr, 10, DamageType::Base, target->HeadSocket() + aside, 0, false);
    target->Owner().SetLocalScale(engine::Vec3(2));
    EXPECT_FLOAT_EQ(target->HeadSize(), 0.5f);
    // The socket is read again after the scaling, so the same 0.4 is now measured from the new
    // head, whose radius of 0.5 includes it.
    target->DealDamage(nullptr, 10, DamageType::Base, target->HeadSocket() + aside, 0, false);
    ASSERT_EQ(log.damaged.size(), 2u);
    EXPECT_FALSE(log.damaged[0].Headshot);
    EXPECT_TRUE(log.damaged[1].Headshot) << "a figure twice the size has a head twice as wide";
}

TEST_F(CombatTest, ACorpseTakesNothingDrawsNothingAndRaisesNothing) {
    Character* attacker = Spawn("Attacker", {{"Owner", 1}}, {5, 0, 0});
    Character* target = Spawn("Target", {{"_maxHealth", 50}, {"_maxShield", 0}});
    Give(*target, CharacterStat::DamageAvoidChance, 0.3f);  // would draw
    // 50 health cannot survive 100, so the first hit that is not avoided kills; the loop below
    // only makes up for avoided ones.
    target->DealDamage(attacker, 100, DamageType::Base);
    target->DealDamage(attacker, 100, DamageType::Base);  // draws until one lands
    while (!target->Dead()) target->DealDamage(attacker, 100, DamageType::Base);
    ASSERT_EQ(log.Count("Killed"), 1);
    log.Clear();

    engine::Random::Seed(11);
    const float expected = engine::Random::Value();
    // Seeding again makes the next draw equal to expected, unless one of the hits below draws
    // first.
    engine::Random::Seed(11);
    target->DealDamage(attacker, 100, DamageType::Fire);
    target->DealDamage(attacker, 100, DamageType::Base, target->HeadSocket(), 2, false);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(engine::Random::Value(), expected) << "the corpse drew from the generator";
}

TEST_F(CombatTest, AvoidanceIsCappedAtHalfAndAnAvoidedHitLeavesNoTrace) {
    Character* target = Spawn("Target", {{"_maxHealth", 100000}, {"_maxShield", 0}});
    // Uncapped, 0.9 would let about 200 of the 2000 hits land; the cap of 0.5 lets about 1000. The
    // standard deviation is then about 22, so the tolerance of 120 spans more than five of them.
    Give(*target, CharacterStat::DamageAvoidChance, 0.9f);
    const int hits = 2000;
    for (int i = 0; i < hits; ++i) target->DealDamage(nullptr, 1, DamageType::Base);
    const int landed = static_cast<int>(log.damaged.size());
    EXPECT_NEAR(landed, hits / 2, 120);
    EXPECT_EQ(log.Count("Hit"), landed);
    EXPECT_FLOAT_EQ(target->Health(), 100000.0f - landed);
}

// The target sends back 0.5 * 40 = 20, leaving the attacker 80. If reflected hits were reflected,
// the attacker's stat of 1.0 would return those 20 and the target would not end at 60.
TEST_F(CombatTest, ReflectionHitsTheAttackerFirstAndIsNeverReflectedBack) {
    auto armed = [](const std::string& name, int owner, engine::Vec3 at) {
        engine::Json json =
            Figure(name, {{"Owner", owner}, {"_maxHealth", 100}, {"_maxShield", 0}}, at);
        json["children"].push_back(
            {{"name", "Gun"}, {"components", {{{"type", "Weapon"}, {"Name", "Gun"}}}}});
        return json;
    };
    Character* attacker = Spawn(armed("Attacker", 1, {5, 0, 0}));
    Character* target = Spawn(armed("Target", 0, {0, 0, 0}));
    Give(*target, CharacterStat::DamageReflect, 0.5f);
    Give(*attacker, CharacterStat::DamageReflect, 1.0f);
    log.Clear();

    target->DealDamage(attacker, 40, DamageType::Base);
    EXPECT_FLOAT_EQ(attacker->Health(), 80);
    EXPECT_FLOAT_EQ(target->Health(), 60);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Damaged Attacker<-Target 20.0", "Hit Attacker<-Target",
                                        "Damaged Target<-Attacker 40.0", "Hit Target<-Attacker"}));
}

// Counts the reflections under way (each reflected hit of a critical weapon is announced before
// it lands) and, should they run away, ends the fight, so that a reflection bouncing back and
// forth fails an expectation instead of overflowing the stack.
struct ReflectionWatch {
    // Subscribes by its own address, so the destructor must remove the same pair before the object
    // goes.
    ReflectionWatch() { GameEvents::Subscribe<CriticalHitEvent>(this, &ReflectionWatch::On); }
    ~ReflectionWatch() { GameEvents::Unsubscribe<CriticalHitEvent>(this, &ReflectionWatch::On); }
    void On(const CriticalHitEvent& e) {
        if (++reflections < 4) return;
        e.Target->Kill();
        e.Source->Kill();
    }
    int reflections = 0;
};

TEST_F(CombatTest, AReflectedHitIsNeverReflectedAgain) {
    auto armed = [](const std::string& name, int owner, engine::Vec3 at) {
        engine::Json json =
            Figure(name, {{"Owner", owner}, {"_maxHealth", 1000}, {"_maxShield", 0}}, at);
        json["children"].push_back(
            {{"name", "Gun"},
             {"components", {{{"type", "Weapon"}, {"Name", "Gun"}, {"_critChance", 1}}}}});
        return json;
    };
    Character* attacker = Spawn(armed("Attacker", 1, {5, 0, 0}));
    Character* target = Spawn(armed("Target", 0, {0, 0, 0}));
    Give(*target, CharacterStat::DamageReflect, 1.0f);
    Give(*attacker, CharacterStat::DamageReflect, 1.0f);
    ReflectionWatch watch;
    target->DealDamage(attacker, 10, DamageType::Base);
    // The direct hit raises no critical event and takes only 10; the one counted is the reflected
    // hit.
    EXPECT_EQ(watch.reflections, 1);
    EXPECT_FALSE(attacker->Dead());
    EXPECT_FLOAT_EQ(attacker->Health(), 1000 - 10 * 2);  // reflected as a critical hit
    EXPECT_FLOAT_EQ(target->Health(), 1000 - 10);
}

// The shares are of the killer's maxima, not of the damage: 50 + 0.25 * 100 = 75 health and 0 +
// 0.5 * 100 = 50 shield.
TEST_F(CombatTest, AKillRestoresTheKillerByItsRecoverStats) {
    Character* killer =
        Spawn("Killer", {{"Owner", 1}, {"_maxHealth", 100}, {"_maxShield", 100}}, {5, 0, 0});
    Character* victim = Spawn("Victim", {{"_maxHealth", 10}, {"_maxShield", 0}});
    Give(*killer, CharacterStat::HealthRecoverOnKill, 0.25f);
    Give(*killer, CharacterStat::ShieldRecoverOnKill, 0.5f);
    killer->SetHealth(50);
    killer->SetShield(0);
    victim->DealDamage(killer, 100, DamageType::Base);
    EXPECT_FLOAT_EQ(killer->Health(), 75);
    EXPECT_FLOAT_EQ(killer->Shield(), 50);
}

}  // namespace
}  // namespace game::test
