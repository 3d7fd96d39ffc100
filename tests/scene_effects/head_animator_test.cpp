#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/state_hash.h"
#include "scene_effects/character_head_animator.h"
#include "scene_effects/register_scene_effects_types.h"
#include "tests/scene_effects/set_field.h"

namespace scene_effects_test {
namespace {

using namespace engine;
using scene_effects::CharacterHeadAnimator;

float Degrees(Vec3 a, Vec3 b) {
    return engine::Angle(a, b);
}

// A head rig at the origin facing +Z: two eyes, a head, a closed-eyes object, and a target in
// front of it. Blinks and glances are far apart unless a test asks otherwise.
class HeadTest : public ::testing::Test {
protected:
    World world;
    SceneObject* rig = SceneObject::Create("Rig");
    SceneObject* eye1 = Child("Eye1", {-0.1f, 1.6f, 0.1f});
    SceneObject* eye2 = Child("Eye2", {0.1f, 1.6f, 0.1f});
    SceneObject* head = Child("Head", {0, 1.6f, 0});
    SceneObject* blink = Child("Blink", {0, 1.6f, 0.1f});
    SceneObject* target = SceneObject::Create("Target");
    CharacterHeadAnimator* animator = nullptr;

    void SetUp() override { scene_effects::RegisterSceneEffectsTypes(); }

    SceneObject* Child(const std::string& name, Vec3 at) {
        SceneObject* o = SceneObject::Create(name);
        o->SetParent(rig, false);
        o->SetLocalPosition(at);
        return o;
    }

    CharacterHeadAnimator* Make(bool withTarget = true) {
        animator = rig->AddComponent<CharacterHeadAnimator>();
        SetField(*animator, "_eye1", Ref<SceneObject>(eye1));
        SetField(*animator, "_eye2", Ref<SceneObject>(eye2));
        SetField(*animator, "_head", Ref<SceneObject>(head));
        SetField(*animator, "_blink", Ref<SceneObject>(blink));
        if (withTarget) SetField(*animator, "_test", Ref<SceneObject>(target));
        SetField(*animator, "_blinkInterval", 100.0f);
        SetField(*animator, "_blinkIntervalDispersion", 0.0f);
        SetField(*animator, "_lookInterval", 100.0f);
        SetField(*animator, "_lookIntervalDispersion", 0.0f);
        return animator;
    }

    void Steps(int n) {
        const uint64_t until = world.TimeValues().fixedStepCount + static_cast<uint64_t>(n);
        while (world.TimeValues().fixedStepCount < until) world.StepFrames(1);
    }
    // Runs to the end of the first glance, which starts on the first step.
    void PastFirstGlance() {
        while (animator->Glancing()) Steps(1);
    }
};

TEST_F(HeadTest, TheLookFollowsTheTargetAsFarAsEachPartsScaleAllows) {
    struct Case {
        const char* label;
        bool target;
        Vec3 at;           // the target
        float eyes, head;  // the look scales
        // Expected forward of the eyes and of the head; unset: untouched.
        std::function<void(const char*, Vec3 eyes, Vec3 head, Vec3 look)> check;
    };
    const Quat turned = Euler(0, 40, 0);
    const Case cases[] = {
        {"no target: nothing moves",
         false,
         {3, 1.6f, 2},
         1,
         1,
         [&](const char* l, Vec3 e, Vec3 h, Vec3) {
             EXPECT_LT(Degrees(e, turned * kForward), 0.01f) << l;
             EXPECT_LT(Degrees(h, turned * kForward), 0.01f) << l;
         }},
        {"eye scale 0 keeps the rig's forward",
         true,
         {3, 1.6f, 2},
         0,
         0,
         [](const char* l, Vec3 e, Vec3 h, Vec3) {
             EXPECT_LT(Degrees(e, kForward), 0.01f) << l;
             EXPECT_LT(Degrees(h, kForward), 0.01f) << l;
         }},
        {"eye scale 2 follows the look fully",
         true,
         {3, 1.6f, 2},
         2,
         0.5f,
         [](const char* l, Vec3 e, Vec3 h, Vec3 look) {
             EXPECT_LT(Degrees(e, look), 0.01f) << l;
             EXPECT_GT(Degrees(h, kForward), 1.0f) << l;
             EXPECT_LT(Degrees(h, look), Degrees(kForward, look)) << l;
         }},
        {"straight ahead keeps the forward",
         true,
         {0, 1.6f, 5},
         1,
         1,
         [](const char* l, Vec3 e, Vec3 h, Vec3 look) {
             EXPECT_LT(Degrees(look, kForward), 0.01f) << l;
             EXPECT_LT(Degrees(e, kForward), 0.01f) << l;
             EXPECT_LT(Degrees(h, kForward), 0.01f) << l;
         }},
        {"straight behind keeps the forward",
         true,
         {0, 1.6f, -5},
         1,
         1,
         [](const char* l, Vec3 e, Vec3, Vec3 look) {
             EXPECT_LT(Degrees(look, kForward), 0.01f) << l;
             EXPECT_LT(Degrees(e, kForward), 0.01f) << l;
         }},
        // The look runs from the target to the head: for a target on the right the eyes' forward
        // swings left, so a head is built with its pupils on the eyes' backs.
        {"a target on the right turns the forward left",
         true,
         {3, 1.6f, 2},
         1,
         1,
         [](const char* l, Vec3 e, Vec3, Vec3 look) {
             EXPECT_LT(look.x, -0.5f) << l;
             EXPECT_LT(e.x, -0.5f) << l;
         }},
    };
    for (const Case& c : cases) {
        for (SceneObject* part : {eye1, eye2, head}) part->SetRotation(turned);
        target->SetPosition(c.at);
        Make(c.target);
        SetField(*animator, "_eyesLookScale", c.eyes);
        SetField(*animator, "_headLookScale", c.head);
        // Before the first glance has gone far.
        Steps(1);
        c.check(c.label, eye1->Forward(), head->Forward(), animator->LookVector());
        EXPECT_LT(Degrees(eye1->Forward(), eye2->Forward()), 0.01f) << c.label;
        if (!c.target) {
            EXPECT_FALSE(blink->ActiveSelf()) << c.label;
        }
        world.DestroyImmediate(animator);
    }
}

TEST_F(HeadTest, WithNoDispersionBlinksComeExactlyEveryInterval) {
    Make();
    SetField(*animator, "_blinkInterval", 0.5f);
    SetField(*animator, "_blinkTime", 0.1f);
    std::vector<uint64_t> starts;
    bool was = false;
    for (int i = 0; i < 130; ++i) {
        Steps(1);
        const bool now = animator->Blinking();
        if (now && !was) starts.push_back(world.TimeValues().fixedStepCount);
        // The closed eyes show for exactly the blink.
        EXPECT_EQ(blink->ActiveSelf(), now);
        was = now;
    }
    ASSERT_GE(starts.size(), 5u);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1], 25u) << i;
}

TEST_F(HeadTest, AGlanceTurnsTheEyesAwayAndBringsThemBackWithoutAJump) {
    target->SetPosition({1, 1.6f, 4});
    Make();
    SetField(*animator, "_lookTime", 0.3f);
    // The first step looks at the target, then starts the glance.
    Steps(1);
    ASSERT_TRUE(animator->Glancing());
    const Vec3 onTarget = eye1->Forward();
    float widest = 0, lastJump = 0;
    Vec3 previous = animator->LookPoint();
    while (animator->Glancing()) {
        Steps(1);
        widest = std::max(widest, Degrees(eye1->Forward(), onTarget));
        lastJump = glm::distance(animator->LookPoint(), previous);
        previous = animator->LookPoint();
    }
    // It looked elsewhere for a while: 2 s out, 0.3 s held, 2 s back.
    EXPECT_GT(widest, 5.0f);
    EXPECT_NEAR(static_cast<double>(world.TimeValues().fixedStepCount), 1 + 215, 3);
    // The way back ends on the target itself, so the next step, which looks at the target
    // again, goes on from there instead of jumping.
    Steps(1);
    EXPECT_LT(glm::distance(animator->LookPoint(), previous), 1e-4f);
    EXPECT_LT(lastJump, 0.2f);
    EXPECT_LT(Degrees(eye1->Forward(), onTarget), 0.5f);
}

// The state hash of a world with a head rig after two seconds, its animator at work or idle.
uint64_t HashWithHead(bool working) {
    World world;
    SceneObject* rig = SceneObject::Create("Rig");
    SceneObject* eye = SceneObject::Create("Eye");
    eye->SetParent(rig, false);
    SceneObject* blink = SceneObject::Create("Blink");
    blink->SetParent(rig, false);
    SceneObject* target = SceneObject::Create("Target");
    target->SetPosition({2, 1, 3});
    auto* animator = rig->AddComponent<CharacterHeadAnimator>();
    SetField(*animator, "_eye1", Ref<SceneObject>(eye));
    SetField(*animator, "_blink", Ref<SceneObject>(blink));
    SetField(*animator, "_blinkInterval", 0.3f);
    SetField(*animator, "_blinkIntervalDispersion", 0.2f);
    SetField(*animator, "_lookInterval", 0.5f);
    if (working) SetField(*animator, "_test", Ref<SceneObject>(target));
    world.StepFrames(120);
    return StateHash(world);
}

TEST(HeadAnimator, ItsWorkStaysOutOfTheStateHashAndOffTheSharedGenerator) {
    scene_effects::RegisterSceneEffectsTypes();
    Random::Seed(7);
    const uint64_t idle = HashWithHead(false);
    Random::Seed(7);
    const uint64_t working = HashWithHead(true);
    // Blinks, glances and turned eyes, all presentation: the hash sees none of them, nor any
    // draw from the shared generator.
    EXPECT_EQ(idle, working);
    EXPECT_EQ(Random::DrawsSinceSeed(), 0u);
}

}  // namespace
}  // namespace scene_effects_test
