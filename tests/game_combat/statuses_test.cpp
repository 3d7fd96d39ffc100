/*
 * These tests apply combat statuses to a spawned target and compare the health, the buffs and the
 * event log that result with numbers worked out by hand. Statuses go on through their static
 * Create calls, time moves on through Seconds, and the fixture's log collects damage events and
 * status lines as they are raised. Most checks on order rest on that log: Statuses() filters its
 * lines and Of() builds the line expected for a class. A test that is interested in one step
 * clears the log just before it, so that lines from the setup do not count.
 */
#include "game/combat/statuses.h"
#include "game/core/tables/difficulty.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {
namespace {

// Gives the tests two opposing characters and the helpers that turn the log into a list of
// statuses that can be compared.
class StatusTest : public CombatTest {
protected:
    StatusTest() {
        source = Spawn("Source", {{"_maxHealth", 100}}, {0, 0, 30});
        // Owner 1 puts the target on another side than the source. The large health pool keeps it
        // alive through the tests, and with no shield the damage shows up directly in Health().
        target = Spawn("Target", {{"Owner", 1}, {"_maxHealth", 10000}, {"_maxShield", 0}});
        // Drops whatever spawning logged, so the counts in a test start from zero.
        log.Clear();
    }
    // The statuses raised, in order, by their class.
    std::vector<std::string> Statuses() const {
        std::vector<std::string> out;
        // A search with rfind from position 0 can match only at the very start, so a line that
        // mentions Status further in is left out.
        for (const auto& line : log.lines)
            if (line.rfind("Status", 0) == 0) out.push_back(line);
        return out;
    }
    // The text of type_info::name() differs between compilers, so the expected line is built from
    // typeid and not written out. The character's name is fixed in it: only a character spawned as
    // "Target" can match.
    static std::string Of(const std::type_info& kind) {
        return std::string("Status Target ") + kind.name();
    }
    Character* source = nullptr;
    Character* target = nullptr;
};

// The value of 100 is split into five ticks of 20, and each arrives as 25 after the factor of
// 1.25. The first tick falls in Create itself, so 5.3 seconds need to bring just four more and the
// end of the buff. The single status line shows that ticks are not reported as new statuses.
TEST_F(StatusTest, FireBurnsAFifthOfItsValueFiveTimesThenLeaves) {
    FireStatus::Create(*target, source, 100);
    EXPECT_EQ(log.damaged.size(), 1u) << "ticks once when applied";
    Seconds(5.3);
    ASSERT_EQ(log.damaged.size(), 5u);
    for (const auto& e : log.damaged) {
        EXPECT_EQ(e.Source, source);
        EXPECT_EQ(e.DamageType, DamageType::Fire);
        EXPECT_FLOAT_EQ(e.Amount, 20 * 1.25f);
    }
    EXPECT_FALSE(Buff::HasBuff<FireStatus>(*target));
    EXPECT_EQ(Statuses(), (std::vector<std::string>{Of(typeid(FireStatus))}));
}

// The second Create hands back the running buff with its timer set to the full duration, although
// three seconds had passed. Callers may therefore get a pointer they already hold.
TEST_F(StatusTest, ARepeatedStatusRefreshesInsteadOfStacking) {
    FireStatus* first = FireStatus::Create(*target, source, 100);
    Seconds(3);
    FireStatus* again = FireStatus::Create(*target, source, 50);
    EXPECT_EQ(again, first);
    EXPECT_EQ(target->Buffs().size(), 1u);
    EXPECT_FLOAT_EQ(first->DurationTimer(), StatusConstants::STATUS_FIRE_DURATION);
    EXPECT_EQ(Statuses().size(), 2u) << "a refresh is reported too";
}

// Discord does not use up the two statuses that made it: fire and electricity are both still there
// for corrosion to meet afterwards.
TEST_F(StatusTest, ElementsCombine) {
    ElectricStatus::Create(*target, source, 10);
    EXPECT_LT(target->ModedDamageResistance(), 0);
    FireStatus::Create(*target, source, 10);
    EXPECT_TRUE(Buff::HasBuff<DiscordStatus>(*target));

    log.Clear();
    CorrosiveStatus::Create(*target, source, 10);
    EXPECT_FLOAT_EQ(target->ModedMaxSpeed(), 1);
    // Corrosion meets fire (explosion) and electricity (decay), in that order, then reports itself.
    EXPECT_EQ(Statuses(),
              (std::vector<std::string>{Of(typeid(ExplosionStatus)), Of(typeid(DecayStatus)),
                                        Of(typeid(CorrosiveStatus))}));
}

// Runs the six ordered pairs of the three elements. The combination does not depend on which
// element came first, but the log does: the result is reported before the status whose arrival
// caused it.
TEST_F(StatusTest, EachElementMeetingAnotherGivesItsCombination) {
    using Make = void (*)(Character&, Character*, float);
    // A lambda without captures converts to a plain function pointer, which lets the three Create
    // calls share the type Make in the table.
    const Make fire = [](Character& t, Character* s, float v) { FireStatus::Create(t, s, v); };
    const Make electric = [](Character& t, Character* s, float v) {
        ElectricStatus::Create(t, s, v);
    };
    const Make corrosive = [](Character& t, Character* s, float v) {
        CorrosiveStatus::Create(t, s, v);
    };
    // The type_info references stay valid because typeid objects live until the program ends.
    const struct {
        const char* name;
        Make first, then;
        const std::type_info& applied;
        const std::type_info& result;
    } cases[] = {
        {"fire on electric", electric, fire, typeid(FireStatus), typeid(DiscordStatus)},
        {"fire on corrosive", corrosive, fire, typeid(FireStatus), typeid(ExplosionStatus)},
        {"electric on fire", fire, electric, typeid(ElectricStatus), typeid(DiscordStatus)},
        {"electric on corrosive", corrosive, electric, typeid(ElectricStatus), typeid(DecayStatus)},
        {"corrosive on fire", fire, corrosive, typeid(CorrosiveStatus), typeid(ExplosionStatus)},
        {"corrosive on electric", electric, corrosive, typeid(CorrosiveStatus),
         typeid(DecayStatus)},
    };
    // Raised by 20 before each spawn, so the six targets stand at x = 40 to x = 140. They are all
    // named "Target" because Of() expects that name. No time passes in the loop, so fires lit in
    // earlier cases do not tick into the log of a later one.
    float x = 20;
    for (const auto& c : cases) {
        // Each far from the others, out of the reach of an explosion.
        Character* t = Spawn("Target", {{"Owner", 1}, {"_maxHealth", 10000}, {"_maxShield", 0}},
                             {x += 20, 0, 0});
        // The values 10 and 40 differ so that the blast shows which status it took its strength
        // from: 40 gives 50 damage, 10 would give 12.5.
        c.first(*t, source, 10);
        log.Clear();
        c.then(*t, source, 40);
        EXPECT_EQ(Statuses(), (std::vector<std::string>{Of(c.result), Of(c.applied)})) << c.name;
        if (c.result == typeid(ExplosionStatus)) {
            // The blast carries the value of the status that set it off.
            ASSERT_FALSE(log.damaged.empty()) << c.name;
            // The blast has to be the last damage logged. When fire is the one arriving, its own
            // first tick is 40 / 5 * 1.25 = 10, and this check would fail if that came after the
            // blast.
            EXPECT_FLOAT_EQ(log.damaged.back().Amount, 40 * 1.25f) << c.name;
        }
    }
}

// Corrosion on fire already sets off an explosion during the setup; clearing the log drops it.
// What remains shows that electricity checks fire before corrosion.
TEST_F(StatusTest, ElectricOnFireAndCorrosionGivesDiscordThenDecay) {
    FireStatus::Create(*target, source, 10);
    CorrosiveStatus::Create(*target, source, 10);
    log.Clear();
    ElectricStatus::Create(*target, source, 10);
    EXPECT_EQ(Statuses(),
              (std::vector<std::string>{Of(typeid(DiscordStatus)), Of(typeid(DecayStatus)),
                                        Of(typeid(ElectricStatus))}));
}

// Unlike fire, decay adds a separate buff per call up to five. Each takes 4% of maximum health,
// not of what is left: 5 * 400 leaves 8000, where a share of current health would leave about
// 8154. The 1.25 seen with fire and explosions does not apply here.
TEST_F(StatusTest, DecayStacksToFiveAndTakesAShareOfMaxHealth) {
    for (int i = 0; i < 6; ++i) DecayStatus::Create(*target, source);
    EXPECT_EQ(Buff::CountBuffs(typeid(DecayStatus), *target), 5);
    EXPECT_EQ(Statuses().size(), 5u) << "the refused sixth raises nothing";
    ASSERT_EQ(log.damaged.size(), 5u);
    EXPECT_FLOAT_EQ(target->Health(), 10000 * (1 - 5 * 0.04f));

    // A character of Type 1 loses a tenth of the usual share: 40 of 10000, which leaves 9960.
    Character* boss =
        Spawn("Boss", {{"Owner", 1}, {"Type", 1}, {"_maxHealth", 10000}, {"_maxShield", 0}});
    DecayStatus::Create(*boss, source);
    EXPECT_FLOAT_EQ(boss->Health(), 10000 * (1 - 0.004f));
}

// Both characters have Owner 1, so they start as allies. Discord on one of them flips the relation
// in both directions, though the other carries no buff itself.
TEST_F(StatusTest, DiscordTurnsEveryoneAgainstTheTargetButNeverAUniqueOne) {
    Character* ally = Spawn("Ally", {{"Owner", 1}}, {0, 0, -30});
    EXPECT_TRUE(target->IsValidAllyTarget(ally));
    ASSERT_TRUE(DiscordStatus::Create(*target, source));
    // A second discord is refused, whereas a second fire returns the buff that is already running.
    // Code calling Create has to allow for either answer.
    EXPECT_FALSE(DiscordStatus::Create(*target, source)) << "one at a time";
    EXPECT_TRUE(target->IsValidEnemyTarget(ally));
    EXPECT_TRUE(ally->IsValidEnemyTarget(target));
    EXPECT_FALSE(ally->IsValidAllyTarget(target));

    // Type 1 weakens decay but rules discord out altogether: Create gives nothing back and no buff
    // is left behind.
    Character* boss = Spawn("Boss", {{"Owner", 1}, {"Type", 1}}, {0, 0, -60});
    EXPECT_FALSE(DiscordStatus::Create(*boss, source));
    EXPECT_FALSE(Buff::HasBuff<DiscordStatus>(*boss));
}

// The characters at 3 and 9 units bracket the blast's reach, and the friend at 3 units shows that
// being close is not enough. The target itself is hit along with its neighbours.
TEST_F(StatusTest, AnExplosionHitsTheSourcesEnemiesAroundTheTargetOnce) {
    Character* near =
        Spawn("Near", {{"Owner", 1}, {"_maxHealth", 100}, {"_maxShield", 0}}, {3, 0, 0});
    Character* far =
        Spawn("Far", {{"Owner", 1}, {"_maxHealth", 100}, {"_maxShield", 0}}, {9, 0, 0});
    Character* friendOfSource =
        Spawn("Friend", {{"_maxHealth", 100}, {"_maxShield", 0}}, {-3, 0, 0});
    ASSERT_TRUE(ExplosionStatus::Create(*target, source, 40));
    EXPECT_FALSE(ExplosionStatus::Create(*target, source, 40)) << "not while one runs";
    // One blast takes 40 * 1.25 = 50 and leaves 50. Had the refused second call struck too, the
    // health would be 0.
    EXPECT_FLOAT_EQ(near->Health(), 100 - 40 * 1.25f);
    EXPECT_FLOAT_EQ(target->Health(), 10000 - 40 * 1.25f);
    EXPECT_FLOAT_EQ(far->Health(), 100);
    EXPECT_FLOAT_EQ(friendOfSource->Health(), 100);
    Seconds(0.3);
    EXPECT_FALSE(Buff::HasBuff<ExplosionStatus>(*target));
}

TEST_F(StatusTest, ClonesShareTheirModListsAndTheDifficultyBuffScalesPools) {
    auto original = Buff::Create()->AddCharacterStat(CharacterStat::MaxArmor, 1);
    auto copy = original->Clone();
    // The mod is added to the original after cloning, yet the copy's sum rises from 1 to 2.
    // Editing the mods of one buff therefore changes its clones as well.
    original->EditCharacterMods().push_back(CharacterMod{{{CharacterStat::MaxArmor, 1}}});
    EXPECT_EQ(copy->GetStat(CharacterStat::MaxArmor), 2);

    // Each bonus is the base scale plus the scale times the level. At level 2 health gains 0.5 +
    // 0.25 * 2 = 1, which doubles 100 to 200, and damage gains 0.1 + 0.1 * 2 = 0.3.
    Difficulty hard;
    hard.MaxHealthBaseScale = 0.5f;
    hard.MaxHealthScale = 0.25f;
    hard.DamageBaseScale = 0.1f;
    hard.DamageScale = 0.1f;
    Character* enemy =
        Spawn("Enemy", {{"Owner", 1}, {"_maxHealth", 100}, {"_maxShield", 40}}, {0, 0, -30});
    Buff* buff = DifficultyBuff::Create(*enemy, hard, 2);
    EXPECT_TRUE(buff->Permanent);
    EXPECT_FLOAT_EQ(enemy->ModedMaxHealth(), 200);
    EXPECT_FLOAT_EQ(enemy->Health(), 200) << "full stays full";
    EXPECT_FLOAT_EQ(enemy->ModedMaxShield(), 80);
    EXPECT_FLOAT_EQ(buff->GetStat(WeaponStat::Damage), 0.3f);
    EXPECT_FLOAT_EQ(buff->GetStat(SkillStat::Power), 0.3f);
    EXPECT_EQ(DifficultyBuff::Create(*enemy, hard, 3), buff) << "refreshed, not stacked";
    // Longer than the fire status lasts in the first test; the difficulty buff must not run out at
    // all.
    Seconds(6);
    EXPECT_TRUE(Buff::HasBuff<DifficultyBuff>(*enemy)) << "permanent";
}

// A mod with a trigger adds nothing until its timer runs. The test sets the timer by hand in place
// of a kill, and a stat the mod does not list stays 0 even then.
TEST_F(StatusTest, ATriggeredWeaponModCountsOnlyForItsDuration) {
    WeaponMod mod;
    mod.Trigger = WeaponModTrigger::Kill;
    mod.Duration = 3;
    mod.WeaponStatMods = {{WeaponStat::Damage, 0.5f}, {WeaponStat::FireRate, 0.1f}};
    EXPECT_EQ(mod.GetStat(WeaponStat::Damage), 0);
    mod.Timer = mod.Duration;
    EXPECT_EQ(mod.GetStat(WeaponStat::Damage), 0.5f);
    EXPECT_EQ(mod.GetStat(WeaponStat::Spread), 0);
}

}  // namespace
}  // namespace game::test
