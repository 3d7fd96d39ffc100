/*
 * Checks how turning, walking, pushes, falling and dashing become rotation and velocity. Move and
 * Push give an input for one fixed step, which blends it into the velocity; that is why the loops
 * repeat Move before each step. Rotate acts at once. Many waits end just before or after a limit,
 * so changing a duration in the character can require new waits here.
 */
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "game/progression/glyph.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {
namespace {

// Remembers the moments it was triggered with.
class RecordingGlyph : public Glyph {
public:
    void Trigger(GlyphTrigger moment) override { moments.push_back(moment); }
    std::vector<GlyphTrigger> moments;
};

// Zero along +z and 90 along +x. The result runs from -180 to 180, and both ends mean the same
// facing, so a half turn is compared by its absolute value.
float Yaw(const Character& c) {
    const engine::Vec3 f = c.Owner().Forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

TEST_F(CombatTest, TurningIsLimitedPerStepAndKeepsItsFacingWithoutAGroundDirection) {
    Character* c = Spawn("Hero", {});
    c->Rotate({1, 0, 0});
    EXPECT_NEAR(Yaw(*c), Character::MAX_TURN_DEGREES, 1e-3f);
    // More turns than needed: the figure must stop at 90 and not swing past it.
    for (int i = 0; i < 20; ++i) c->Rotate({1, 0, 0});
    EXPECT_NEAR(Yaw(*c), 90, 1e-3f);

    const engine::Quat facing = c->Owner().Rotation();
    // None of these gives a usable direction on the ground: zero, straight up, straight down, and
    // NaN, which would spoil the rotation if it got through.
    for (engine::Vec3 d : {engine::Vec3(0), engine::Vec3(0, 1, 0), engine::Vec3(0, -5, 0),
                           engine::Vec3(NAN, 0, 1)}) {
        c->Rotate(d);
        c->Move(d);
        EXPECT_EQ(c->Owner().Rotation(), facing);
    }

    // While aiming, moving does not turn the figure; the aim does, every step.
    c->SetTarget({0, 0, -1});
    c->Move({0, 0, 1});
    EXPECT_EQ(c->Owner().Rotation(), facing);
    Seconds(1);
    EXPECT_NEAR(std::abs(Yaw(*c)), 180, 1e-2f);
}

TEST_F(CombatTest, MovingSmoothsTheVelocityAndTellsMoveFromStand) {
    engine::Json json = Figure("Hero", {{"_maxSpeed", 4}});
    json["children"].push_back(
        {{"name", "Glyph"}, {"components", {{{"type", "Glyph"}, {"Name", "G"}}}}});
    Character* c = Spawn(json);
    ASSERT_EQ(c->Glyphs().size(), 1u) << "glyphs among the children are equipped at load";

    // Takes the place of the loaded glyph, so the list still holds one and the recorder hears the
    // moments.
    auto* glyph = c->Owner().Find("Glyph")->AddComponent<RecordingGlyph>();
    c->UnEquip(c->Glyphs()[0].Get());
    c->Equip(glyph);
    ASSERT_EQ(c->Glyphs().size(), 1u);

    // The velocity approaches 0.5 * 4 = 2 step by step, and 100 steps bring it within the
    // tolerance.
    for (int i = 0; i < 100; ++i) {
        c->Move({1, 0, 0}, 0.5f);
        world.FixedStep();
    }
    EXPECT_NEAR(c->MoveVelocity().x, 2, 1e-3f);
    EXPECT_NEAR(c->Body()->Velocity().x, 2, 1e-3f);
    EXPECT_TRUE(c->Moving());
    EXPECT_EQ(glyph->moments.back(), GlyphTrigger::Move);

    c->Move({0.05f, 0, 0});  // too little to count as moving, though it moves the body
    world.FixedStep();
    EXPECT_FALSE(c->Moving());
    EXPECT_EQ(glyph->moments.back(), GlyphTrigger::Stand);
    EXPECT_GT(c->MoveVelocity().x, 0);
    EXPECT_EQ(c->MoveDirectionVector(), engine::Vec3(0)) << "the input lasts one step";
}

TEST_F(CombatTest, PushesBlendInAndTheAnimatorHearsTheMovement) {
    engine::Json json = Figure("Hero", {{"_maxSpeed", 4}, {"_moveAnimationSpeed", 2}});
    json["children"].push_back({{"name", "Model"},
                                {"components",
                                 {{{"type", "Animator"},
                                   {"_parameters",
                                    {{{"name", "VelocityX"}, {"type", 0}},
                                     {{"name", "VelocityY"}, {"type", 0}},
                                     {{"name", "Speed"}, {"type", 0}},
                                     {{"name", "Moving"}, {"type", 2}}}}}}}});
    Character* c = Spawn(json);
    engine::Animator* animator = c->GetAnimator();
    ASSERT_NE(animator, nullptr);

    c->Push({0, 0, 5});
    world.FixedStep();
    // One step blends in 5 * 4 * 0.02 = 0.4 of the push of 5, so the figure gathers speed instead
    // of jumping to it.
    EXPECT_NEAR(c->ExternalVelocity().z, 5 * 4 * 0.02f, 1e-4f);
    EXPECT_EQ(c->PushDirectionVector(), engine::Vec3(0)) << "a push lasts one step";
    for (int i = 0; i < 200; ++i) world.FixedStep();
    EXPECT_NEAR(glm::length(c->ExternalVelocity()), 0, 1e-3f);

    // The figure faces +z: moving along +x is sideways in its own frame.
    for (int i = 0; i < 100; ++i) {
        c->SetTarget({0, 0, 1});  // aiming keeps it facing forward
        c->Move({1, 0, 0}, 0.5f);
        world.FixedStep();
    }
    // The direction reaches the animator at full length although the input is 0.5; the strength
    // appears in Speed, 0.5 * 4 / 4 * 2 = 1.
    EXPECT_NEAR(animator->GetFloat("VelocityX"), 1, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("VelocityY"), 0, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.5f * 4 / 4 * 2, 1e-4f);
    EXPECT_TRUE(animator->GetBool("Moving"));
}

TEST_F(CombatTest, TheVerticalVelocityNeverRisesPastTwo) {
    Character* c = Spawn("Hero", {});
    c->Body()->SetVelocity({0, 10, 0});
    world.FixedStep();
    // The 10 is cut to 2, and one step of falling takes off 5 * 0.02 = 0.1, leaving at most 1.9.
    EXPECT_LE(c->Body()->Velocity().y, 2 - 5 * 0.02f + 1e-4f);
}

TEST_F(CombatTest, ADashCoversItsRangeAndWaitsForItsCooldown) {
    Character* c = Spawn("Hero", {{"_dashRange", 10}, {"_dashCooldown", 1}, {"_maxSpeed", 2}});
    const engine::Vec3 start = c->Owner().Position();
    ASSERT_TRUE(c->Dash());  // no movement: along the figure's forward
    EXPECT_TRUE(c->Dashing());
    // A range of 10 at a speed of 50 takes 0.2 seconds, so the wait of 0.25 below outlasts the
    // dash.
    EXPECT_NEAR(glm::length(c->Impulse() - engine::Vec3(0, 0, 50)), 0, 1e-3f);
    EXPECT_FALSE(c->Dash({1, 0, 0})) << "while dashing";
    Seconds(0.25);
    EXPECT_FALSE(c->Dashing());
    const engine::Vec3 moved = c->Owner().Position() - start;
    EXPECT_NEAR(moved.z, 10, 1.5f);
    EXPECT_NEAR(moved.x, 0, 1e-3f);

    log.Clear();
    EXPECT_FALSE(c->Dash({1, 0, 0})) << "during the cooldown";
    EXPECT_TRUE(log.lines.empty());
    // 0.25 + 0.8 = 1.05 seconds, just past the cooldown of 1, which runs from the start of the
    // dash.
    Seconds(0.8);
    EXPECT_EQ(c->DashCooldown(), 0);
    EXPECT_TRUE(c->Dash({1, 0, 0}));
    Seconds(0.25);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"DashStarted Hero", "DashEnded Hero"}));

    // After the dash the impulse decays, fast while it is above the figure's speed.
    Seconds(1);
    EXPECT_LT(glm::length(c->Impulse()), 0.5f);
}

TEST_F(CombatTest, DashCooldownStatShortensTheWait) {
    Character* c = Spawn("Hero", {{"_dashCooldown", 2}});
    Give(*c, CharacterStat::DashCooldown, 0.5f);
    ASSERT_TRUE(c->Dash());
    // The stat is a share taken off: 2 * (1 - 0.5) = 1.
    EXPECT_FLOAT_EQ(c->DashCooldown(), 1);
}

}  // namespace
}  // namespace game::test
