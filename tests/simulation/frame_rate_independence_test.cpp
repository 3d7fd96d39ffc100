#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/register_physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/reflect/state_hash.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// A ball that the simulation kicks now and then: random nudges in its fixed steps, and hops after
// random delays of a routine begun in a fixed step. Its glow is frame-driven presentation.
struct Kicker : Component {
    int kicks = 0;
    float glow = 0;
    bool started = false;

    void FixedUpdate() override {
        if (!started) {
            started = true;
            StartRoutine(Hops());
        }
        if (Random::Value() < 0.05f)
            Body().SetVelocity(Body().Velocity() + Random::InsideUnitSphere());
    }
    void Update() override { glow += Time::DeltaTime(); }
    Routine Hops() {
        for (;;) {
            co_await WaitFixedSeconds{Random::Range(0.2f, 0.6f)};
            Body().SetVelocity(Body().Velocity() + Vec3(0, 3, 0));
            ++kicks;
        }
    }
    Rigidbody& Body() { return *GetComponent<Rigidbody>(); }

    template <class V>
    void Visit(V& v) {
        v("_kicks", kicks, kRuntime);
        v("_glow", glow, kPresentation);
    }
};

class Scenario : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPhysicsTypes();
        TypeRegistry::Get().Register<Kicker>("Kicker");
    }

    // A floor and five balls dropped on it, all placed from the seeded generator.
    static void Build(uint64_t seed) {
        Random::Seed(seed);
        SceneObject* floor = SceneObject::Create("Floor");
        floor->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        for (int i = 0; i < 5; ++i) {
            SceneObject* ball = SceneObject::Create("Ball" + std::to_string(i));
            ball->SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(1.0f, 4.0f),
                               Random::Range(-3.0f, 3.0f)});
            ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
            ball->AddComponent<Rigidbody>();
            ball->AddComponent<Kicker>();
        }
    }

    // Runs frames of the given lengths until exactly `steps` fixed steps have run: the last frame
    // is cut short so that it ends on that step. Drawing reads every ball's drawn pose after each
    // frame, as the renderer does.
    static uint64_t RunSteps(uint64_t steps, const std::function<double()>& nextDelta,
                             bool drawing = false) {
        World world;
        Build(42);
        const double step = world.TimeValues().fixedStep;
        int blended = 0;
        while (world.TimeValues().fixedStepCount < steps) {
            const double room =
                static_cast<double>(steps - world.TimeValues().fixedStepCount) * step -
                world.Loop().Accumulator();
            world.Step(std::min(nextDelta(), room));
            if (drawing)
                for (const auto& root : world.ActiveScene()->Roots())
                    blended += root->DrawnLocalToWorld() != root->LocalToWorld() ? 1 : 0;
        }
        EXPECT_EQ(blended > 0, drawing);
        EXPECT_EQ(world.TimeValues().fixedStepCount, steps);
        return StateHash(world);
    }
};

TEST_F(Scenario, TheSameSimulationEndsWithTheSameStateHashAtAnyFrameRate) {
    constexpr uint64_t kSteps = 400;  // 8 s of simulation
    const uint64_t at60 = RunSteps(kSteps, [] { return 1.0 / 60; });
    EXPECT_EQ(RunSteps(kSteps, [] { return 1.0 / 30; }), at60);
    EXPECT_EQ(RunSteps(kSteps, [] { return 1.0 / 144; }), at60);
    // Drawn between steps, the simulation never sees it.
    EXPECT_EQ(RunSteps(
                  kSteps, [] { return 1.0 / 144; }, true),
              at60);
    // Frames of 1 ms to 150 ms in a fixed jumble, all under the catch-up cap.
    uint32_t jitter = 12345;
    EXPECT_EQ(RunSteps(kSteps,
                       [&] {
                           jitter = jitter * 1664525u + 1013904223u;
                           return 0.001 + 0.149 * (jitter >> 8) / 16777216.0;
                       }),
              at60);
    // Not a hash that ignores the simulation: one step more reads differently.
    EXPECT_NE(RunSteps(kSteps + 1, [] { return 1.0 / 60; }), at60);
}

TEST_F(Scenario, TheHashSeesTheGeneratorVelocitiesAndRunTimeStateButNotPresentation) {
    World world;
    Build(42);
    world.StepFrames(120);
    auto* ball = world.ActiveScene()->FindRoot("Ball0");
    auto* kicker = ball->GetComponent<Kicker>();
    auto* body = ball->GetComponent<Rigidbody>();
    const uint64_t before = StateHash(world);
    EXPECT_EQ(StateHash(world), before);

    kicker->glow += 1;
    EXPECT_EQ(StateHash(world), before);
    world.TimeValues().frameCount += 7;
    EXPECT_EQ(StateHash(world), before);
    // An object of presentation (a sound made as the frames go) is left out, children and all;
    // the same object of the simulation is not.
    SceneObject* sound = SceneObject::Create("Sound");
    sound->SetPresentation(true);
    SceneObject::Create("Voice")->SetParent(sound);
    sound->SetPosition({1, 2, 3});
    EXPECT_EQ(StateHash(world), before);
    sound->SetPresentation(false);
    EXPECT_NE(StateHash(world), before);
    world.DestroyImmediate(sound);
    EXPECT_EQ(StateHash(world), before);

    const Vec3 velocity = body->Velocity();
    body->SetVelocity(velocity + Vec3(0.001f, 0, 0));
    EXPECT_NE(StateHash(world), before);
    body->SetVelocity(velocity);
    EXPECT_EQ(StateHash(world), before);

    ++kicker->kicks;
    EXPECT_NE(StateHash(world), before);
    --kicker->kicks;

    (void)Random::Next();
    EXPECT_NE(StateHash(world), before);
}

TEST_F(Scenario, SeedsThatDifferHashDifferentlyEvenBeforeAnyDraw) {
    World world;
    Random::Seed(42);
    const uint64_t a = StateHash(world);
    Random::Seed(43);
    EXPECT_NE(StateHash(world), a);
    Random::Seed(42);
    EXPECT_EQ(StateHash(world), a);
}

}  // namespace
