/*
 * Covers what skills share: the cooldown and its events, stats changed by buffs, target queries
 * and points on the navigation area. Most tests take SKL_GetCharges as a plain carrier and call
 * Use early, because the skill gets its owner from that call. Use also starts the cooldown, which
 * a test must set to 0 before it can use the skill again. Time advances in steps of 0.02 s, and
 * the cooldown checks count on that.
 */
#include <gtest/gtest.h>

#include "game/combat/buff.h"
#include "game/combat/skills/owner_skills.h"
#include "game/core/chance_to_count.h"
#include "tests/game_skills/skills_fixture.h"

namespace game::test {
namespace {

class SkillBaseTest : public SkillsTest {};

// Builds a permanent buff that changes one skill stat by the given share; it counts for a
// character once Apply has put it there.
std::shared_ptr<Buff> SkillStatBuff(SkillStat stat, float scale) {
    std::shared_ptr<Buff> buff = Buff::Create()->SetPermanent(true);
    buff->EditSkillMods().push_back(SkillMod{{{stat, scale}}});
    return buff;
}

TEST_F(SkillBaseTest, AUseStartsTheCooldownAndASecondUseIsRefusedWithoutEvents) {
    SkillEvents events;
    Character* c = Caster("SKL_GetCharges");
    Skill* skill = c->GetSkill();
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(skill->Use(nullptr)) << "no owner";
    EXPECT_TRUE(events.activated.empty());
    EXPECT_TRUE(skill->Use(c));
    EXPECT_EQ(skill->Character(), c);
    EXPECT_FLOAT_EQ(skill->CooldownTimer(), skill->ModedCooldown());
    EXPECT_FALSE(skill->Use(c));
    EXPECT_EQ(events.activated.size(), 1u);
    EXPECT_EQ(c->PowerCharges(), 1) << "the refused use changed nothing";
}

TEST_F(SkillBaseTest, SkillStatsSumTheOwnersBuffsAndPowerScalesWithPowerCharges) {
    Character* c = Caster("SKL_GetCharges");
    Skill* skill = c->GetSkill();
    EXPECT_FLOAT_EQ(skill->ModedPower(), 1) << "without an owner";
    skill->Use(c);
    skill->SetCooldown(0);
    SkillStatBuff(SkillStat::Cooldown, 0.2f)->Apply(*c);
    SkillStatBuff(SkillStat::Range, 0.5f)->Apply(*c);
    SkillStatBuff(SkillStat::Power, 0.4f)->Apply(*c);
    // The base cooldown is 8, so a fifth off gives 6.4. For range and power the share is added to
    // a base of 1, and only the added part of power is multiplied by the charge power.
    EXPECT_FLOAT_EQ(skill->ModedCooldown(), 8 - 8 * 0.2f);
    EXPECT_FLOAT_EQ(skill->ModedRange(), 1.5f);
    EXPECT_FLOAT_EQ(skill->ModedPower(), 1 + 0.4f * c->ModedPowerChargePower());
    c->SetPowerCharges(2);
    EXPECT_FLOAT_EQ(skill->ModedPower(), 1 + 0.4f * c->ModedPowerChargePower());
    // Rules out a multiplier of 1, with which the power check above would pass without any
    // scaling.
    EXPECT_GT(c->ModedPowerChargePower(), 1);
}

TEST_F(SkillBaseTest, AFiveSecondCooldownWithAFifthOffRunsFourSeconds) {
    engine::Json json = Figure("Caster", {{"_maxShield", 0}});
    json["children"].push_back(
        {{"name", "Skill"}, {"components", {{{"type", "ReloadWeaponSkill"}, {"_cooldown", 5}}}}});
    Character* c = Spawn(json);
    Skill* skill = c->GetSkill();
    SkillStatBuff(SkillStat::Cooldown, 0.2f)->Apply(*c);
    ASSERT_TRUE(skill->Use(c));
    EXPECT_FLOAT_EQ(skill->CooldownTimer(), 4);
    // 199 steps of 0.02 s make 3.98 s, just short of 4. Two more go past the end, since rounding
    // over 200 subtractions can leave the timer a trace above 0 at step 200.
    Steps(199);
    EXPECT_FALSE(skill->CanUse());
    Steps(2);
    EXPECT_TRUE(skill->CanUse());
}

TEST_F(SkillBaseTest, ATimerLandingOnZeroIsReadySilentlyAndOneFallingBelowRaisesReady) {
    SkillEvents events;
    Character* c = Caster("SKL_GetCharges");
    Skill* skill = c->GetSkill();
    skill->SetCooldown(0.02f);
    Steps(1);
    EXPECT_TRUE(skill->CanUse());
    EXPECT_TRUE(events.ready.empty()) << "exactly 0 raises nothing";
    // 0.03 goes to 0.01 and then below 0, so the event comes with the second step.
    skill->SetCooldown(0.03f);
    Steps(1);
    EXPECT_FALSE(skill->CanUse());
    Steps(1);
    EXPECT_TRUE(skill->CanUse());
    ASSERT_EQ(events.ready.size(), 1u);
    EXPECT_EQ(events.ready[0], skill);
    skill->SetCooldown(3);
    skill->ResetCooldown();
    EXPECT_TRUE(skill->CanUse());
    EXPECT_EQ(events.ready.size(), 2u);
}

TEST_F(SkillBaseTest, QueriesFindValidEnemiesOnceAndClosestPrefersTheNearestInReach) {
    Character* c = Caster("SKL_GetCharges");
    Character* near = Target("Near", {0, 0, 2});
    Character* far = Target("Far", {0, 0, 6});
    Character* ally = Target("Ally", {1, 0, 1}, 100, 0);
    Skill* skill = c->GetSkill();
    skill->Use(c);
    std::vector<Character*> found;
    ASSERT_TRUE(skill->EnemyTargetsInRadius({0, 1, 0}, 10, found));
    EXPECT_EQ(std::count(found.begin(), found.end(), near), 1) << "head and body count once";
    EXPECT_EQ(std::count(found.begin(), found.end(), far), 1);
    EXPECT_EQ(std::count(found.begin(), found.end(), ally), 0);
    EXPECT_EQ(std::count(found.begin(), found.end(), c), 0);
    EXPECT_EQ(skill->ClosestEnemy({far, near}, 100), near);
    EXPECT_EQ(skill->ClosestEnemy({far, near}, 0.5f), far) << "none in reach: the first";
    EXPECT_EQ(skill->ClosestEnemy({}, 10), nullptr);
    EXPECT_EQ(Skill::FilterCharacters({near, far, ally}, {far}),
              (std::vector<Character*>{near, ally}));
    // The capsule reaches z 3.5 at most, short of Far at 6. found still holds the first query's
    // results, so the exact match also shows that the call replaces them.
    ASSERT_TRUE(skill->EnemyTargetsInCapsule({0, 1, -1}, {0, 1, 3}, 0.5f, found));
    EXPECT_EQ(found, std::vector<Character*>{near});
}

TEST_F(SkillBaseTest, ChanceToCountAndPointsOnTheNavigationArea) {
    engine::Random::Seed(3);
    int total = 0;
    // A mean of 1.25 over 1000 calls totals 1250. If each call gives 1 or 2, the total's standard
    // deviation is about 14, so a margin of 60 is ample.
    for (int i = 0; i < 1000; ++i) total += ChanceToCount(1.25f);
    EXPECT_NEAR(total, 1250, 60);
    EXPECT_EQ(ChanceToCount(2), 2);

    // The caster stands away from the origin, so that falling back to its own place can be told
    // from returning a zero vector.
    Character* c = Caster("SKL_GetCharges", {3, 0, 3});
    Skill* skill = c->GetSkill();
    skill->Use(c);
    const engine::Vec3 above = skill->PointOnNavMesh({5, 4, 5});
    EXPECT_NEAR(above.x, 5, 0.3f);
    EXPECT_NEAR(above.y, 0, 0.3f);
    const engine::Vec3 beyond = skill->PointOnNavMesh({500, 0, 500});
    EXPECT_EQ(beyond, c->Owner().Position()) << "nothing in reach: the owner's own place";
}

}  // namespace
}  // namespace game::test
