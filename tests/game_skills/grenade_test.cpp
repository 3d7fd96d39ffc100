/*
 * Throws grenades at placed targets and checks aim, bounces, reuse of the grenade prop, vacuum and
 * puddle. Thrower builds a caster around a configurable grenade skill, RunUntil steps the world
 * until a condition holds or its time is up, and the damage log tells who was hit and in which
 * order. The last test takes the hero from its template instead, with that template's own skill
 * values.
 */
#include <gtest/gtest.h>

#include "game/combat/buff.h"
#include "game/combat/skills/grenade_skill.h"
#include "game/combat/statuses.h"
#include "tests/game_skills/skills_fixture.h"

namespace game::test {
namespace {

class GrenadeTest : public SkillsTest {
protected:
    // A caster whose grenade skill has the shipped props and these fields.
    Character* Thrower(engine::Json fields) {
        fields["type"] = "GrenadeSkill";
        fields["_grenade"] = "PROP_Grenade";
        fields["_grenadePuddle"] = "PROP_GrenadePuddle";
        engine::Json defaults = {
            {"_damage", 50},     {"_damageDispersion", 0}, {"_radius", 1.5}, {"_speed", 15},
            {"_angle", 0},       {"_grenadeSize", 0.3},    {"_lifeTime", 3}, {"_bounceRange", 6},
            {"_bounceSpeed", 5}, {"_bounceAngle", 45}};
        // Values passed by the test win and the defaults only fill gaps: a _radius of 3 stays 3,
        // while a missing _damage becomes 50. The type and the two prop names above are set
        // whatever the caller passes.
        for (auto& [key, value] : defaults.items())
            if (!fields.contains(key)) fields[key] = value;
        engine::Json json = Figure("Caster", {{"_maxShield", 0}, {"_skillSocket", {0, 1.2, 0.5}}});
        json["children"].push_back({{"name", "Skill"}, {"components", {fields}}});
        return Spawn(json);
    }
    std::vector<const Character*> DamageOrder() const {
        std::vector<const Character*> order;
        for (const auto& e : log.damaged) order.push_back(e.Target);
        return order;
    }
};

TEST_F(GrenadeTest, AGrenadeThrownAlongTheCameraExplodesOnContactAndShakesTheCamera) {
    RecordingCamera camera;
    camera.forward = {1, 0, 0};
    Character* c = Thrower({});
    // The skill socket is 0.5 ahead of the caster, so a throw along +X runs at z 0.5, in line with
    // this target. At speed 15 it covers the 4 units in about 0.27 s, well within the 0.6 s
    // allowed.
    Character* ahead = Target("Ahead", {4, 0, 0.5});
    Character* front = Target("Front", {0, 0, 4});
    c->UseSkill();
    ASSERT_TRUE(RunUntil(0.6, [&] { return DamageTo(ahead) > 0; })) << "the camera's axis, not +Z";
    EXPECT_FLOAT_EQ(DamageTo(ahead), 50);
    EXPECT_EQ(DamageTo(front), 0);
    EXPECT_EQ(camera.shakes, std::vector<float>{0.2f});
}

TEST_F(GrenadeTest, BouncesGoToEnemiesTheChainHasNotHitAndExplosionsHitEveryoneInRadius) {
    Character* c = Thrower({{"_bounceMod", 2}});
    // The three stand about 3.5 apart: inside the bounce range of 6, so each can be reached from
    // another, and outside the blast radius of 1.5, so a blast at one spares the others.
    Character* a = Target("A", {0, 0, 4});
    Character* b = Target("B", {3.5, 0, 4});
    Character* d = Target("C", {1.75, 0, 7});
    c->UseSkill();
    ASSERT_TRUE(RunUntil(6, [&] { return DamageTo(b) > 0 && DamageTo(d) > 0; }));
    const std::vector<const Character*> order = DamageOrder();
    ASSERT_EQ(order.size(), 3u) << "three blasts, each on the one enemy it flew to";
    EXPECT_EQ(order[0], a);
    EXPECT_NE(order[1], order[2]);
    EXPECT_NE(order[1], a);
}

TEST_F(GrenadeTest, AnEarlierFlightsEndNeverDeactivatesTheGrenadeOfALaterBounce) {
    Character* c = Thrower({{"_bounceMod", 1}, {"_bounceSpeed", 12}, {"_bounceAngle", 80}});
    Character* a = Target("A", {0, 0, 4});
    c->UseSkill();
    ASSERT_TRUE(RunUntil(1, [&] { return DamageTo(a) > 0; }));
    const std::vector<SkillProp*> grenades = Props("PROP_Grenade");
    ASSERT_EQ(grenades.size(), 1u);
    // The bounce is in the air for about 2.4 s: past the first flight's 2 s wait.
    Seconds(2.2);
    EXPECT_TRUE(grenades[0]->Owner().ActiveSelf()) << "still flying its bounce";
    // Launched at 12 and 80 degrees, the grenade climbs at about 11.8 at first; after 2.2 s of
    // gravity it is still some 2 units above the start of its bounce.
    EXPECT_GT(grenades[0]->Owner().Position().y, 0.5f);
    ASSERT_TRUE(RunUntil(4, [&] { return !grenades[0]->Owner().ActiveSelf(); }));
}

TEST_F(GrenadeTest, TheVacuumPullsEnemiesInAndThePuddleCorrodesThem) {
    Character* c = Thrower({{"_radius", 3},
                            {"_vacuumTimeMod", 0.5},
                            {"_vacuumPushSpeed", 3},
                            {"_puddleTimeMod", 2},
                            {"_puddleDamagePercent", 0.5}});
    Character* a = Target("A", {0, 0, 4});
    Character* side = Target("Side", {2, 0, 4.5});
    c->UseSkill();
    ASSERT_TRUE(RunUntil(2, [&] { return DamageTo(side) > 0; }));
    // Side starts at x 2, so a value under 1.95 means it has been moved toward the grenade by the
    // time the blast hurts it.
    EXPECT_LT(side->Owner().Position().x, 1.95f) << "pulled toward the grenade";
    ASSERT_TRUE(RunUntil(2, [&] { return Buff::HasBuff<CorrosiveStatus>(*side); }));
    int corrosive = 0;
    for (const auto& e : log.damaged) corrosive += e.DamageType == DamageType::Corrosive ? 1 : 0;
    EXPECT_GE(corrosive, 2) << "the puddle's ticks on both";
    // With no dispersion the blast gives exactly 50, so the excess has to come from the puddle.
    EXPECT_GT(DamageTo(a), 50);
    ASSERT_TRUE(RunUntil(5, [&] { return ActiveCount(Props("PROP_GrenadePuddle")) == 0; }));
}

TEST_F(GrenadeTest, TheHerosShippedGrenadeHurtsADummyInAHeadlessScene) {
    Character* hero = Spawn({{"name", "Hero"}, {"template", "Hero"}});
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(dynamic_cast<GrenadeSkill*>(hero->GetSkill()), nullptr);
    Character* dummy = Spawn({{"name", "Dummy"}, {"template", "Dummy"}, {"position", {0, 0, 7}}});
    ASSERT_NE(dummy, nullptr);
    Seconds(0.1);
    hero->UseSkill();
    ASSERT_TRUE(RunUntil(3, [&] { return DamageTo(dummy) > 0; }));
}

}  // namespace
}  // namespace game::test
