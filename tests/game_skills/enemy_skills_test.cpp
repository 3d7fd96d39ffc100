/*
 * Puts enemy skills through their timing on simulated time: a melee blow, a telegraphed explosion
 * and two beam casts in a row. Each test spawns a caster and targets at chosen distances, uses the
 * skill, then steps the world and reads the damage logged for a target. Where a ready skill has to
 * be used again, its cooldown is set to 0 first, as the second use would otherwise be refused.
 */
#include <gtest/gtest.h>

#include "game/combat/skills/disintegration_beams_skill.h"
#include "game/combat/skills/explode_skill.h"
#include "game/combat/telegraph.h"
#include "tests/game_skills/skills_fixture.h"

namespace game::test {
namespace {

class EnemySkillsTest : public SkillsTest {};

TEST_F(EnemySkillsTest, AMeleeHitLandsOnAnEnemyStillInFrontAndFindsNoneWithoutOne) {
    SkillEvents events;
    Character* c = Caster("SKL_MeleeHit");
    Skill* skill = c->GetSkill();
    EXPECT_FALSE(skill->Use(c)) << "nobody in reach";
    EXPECT_TRUE(skill->CanUse());
    EXPECT_EQ(events.ready.size(), 1u);

    Character* front = Target("Front", {0, 0, 1.5});
    ASSERT_TRUE(skill->Use(c));
    Seconds(0.3);
    EXPECT_EQ(DamageTo(front), 0) << "the blow lands after its delay";
    // The swing has now run 0.5 s in all, so the delay must end between 0.3 s and 0.5 s. The
    // tolerance below accepts damage from about 10 to 14.
    Seconds(0.2);
    EXPECT_NEAR(DamageTo(front), 12, 2.01f);

    // One that steps behind the figure during the swing is missed.
    skill->SetCooldown(0);
    ASSERT_TRUE(skill->Use(c));
    front->Warp({0, 0, -1.5}, engine::kIdentity);
    // Without this the first blow's damage would still count for the same target.
    log.Clear();
    Seconds(0.5);
    EXPECT_EQ(DamageTo(front), 0);
}

TEST_F(EnemySkillsTest, AnExplosionFillsItsTelegraphOverTheDelayThenCorrodesEveryoneInside) {
    engine::Json json = Figure("Caster", {{"_maxShield", 0}});
    json["children"].push_back({{"name", "Skill"}, {"template", "SKL_Explode"}});
    Character* c = Spawn(json);
    auto* skill = dynamic_cast<ExplodeSkill*>(c->GetSkill());
    ASSERT_NE(skill, nullptr);
    auto* telegraph = c->Owner().GetComponentInChildren<CircleTelegraph>(true);
    ASSERT_NE(telegraph, nullptr);
    Character* inside = Target("Inside", {0, 0, 2});
    Character* outside = Target("Outside", {0, 0, 6});
    ASSERT_TRUE(skill->Use(c));
    EXPECT_TRUE(telegraph->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(telegraph->Radius, 3);
    // Starting at -1 lets a first progress of 0 count as rising.
    float last = -1;
    bool rising = true;
    // Progress is read before each step, so last keeps the value from the final step in which the
    // telegraph showed: close to 1 but not 1 itself.
    while (telegraph->Owner().ActiveSelf()) {
        rising = rising && telegraph->Progress() >= last;
        last = telegraph->Progress();
        EXPECT_EQ(DamageTo(inside), 0);
        Steps(1);
    }
    EXPECT_TRUE(rising);
    EXPECT_GT(last, 0.95f);
    EXPECT_LT(last, 1);
    EXPECT_GT(DamageTo(inside), 0);
    EXPECT_EQ(log.damaged.back().DamageType, DamageType::Corrosive);
    EXPECT_EQ(DamageTo(outside), 0);
}

TEST_F(EnemySkillsTest, BeamsStrikeStraightFirstThenTurnAndAlternate) {
    RecordingCamera camera;
    Character* boss = Caster("SKL_DisintegrationBeams", engine::Vec3(0), {{"Owner", 1}});
    auto* skill = dynamic_cast<DisintegrationBeamsSkill*>(boss->GetSkill());
    ASSERT_NE(skill, nullptr);
    // The boss is on side 1, so its target is put on side 0 to count as an enemy.
    Character* ahead = Target("Ahead", {0, 0, 8}, 1000, 0);
    ASSERT_TRUE(skill->StraightCast());
    ASSERT_TRUE(skill->Use(boss));
    EXPECT_TRUE(skill->InProgress());
    ASSERT_TRUE(RunUntil(4, [&] { return !skill->InProgress(); }));
    EXPECT_GT(DamageTo(ahead), 0);
    EXPECT_FALSE(skill->StraightCast()) << "the next cast turns";
    EXPECT_EQ(camera.shakes.back(), 0.3f);

    const engine::Vec3 before = boss->Owner().Forward();
    skill->SetCooldown(0);
    ASSERT_TRUE(skill->Use(boss));
    ASSERT_TRUE(RunUntil(4, [&] { return !skill->InProgress(); }));
    EXPECT_GT(engine::Angle(before, boss->Owner().Forward()), 10) << "the boss turned";
    EXPECT_TRUE(skill->StraightCast());
}

}  // namespace
}  // namespace game::test
