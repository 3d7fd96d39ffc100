#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_material.h"
#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

constexpr int kFramesPerSecond = 60;

// A ground box with its top at y = 0.
class Dynamics : public PhysicsTest {
protected:
    void SetUp() override { ground = Box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }
    static Rigidbody* Ball(const std::string& name, Vec3 at, float radius = 0.5f) {
        SphereCollider* sphere = Sphere(name, at, radius);
        return sphere->Owner().AddComponent<Rigidbody>();
    }
    BoxCollider* ground = nullptr;
};

struct BounceCase {
    const char* label;
    std::optional<float> bounciness;  // none: no material
    PhysicsCombine combine;
};

TEST_F(Dynamics, BouncinessKeepsABallBouncingAsTheMaterialsCombine) {
    const BounceCase cases[] = {
        {"no material", std::nullopt, PhysicsCombine::Average},
        {"averaged with the ground", 0.9f, PhysicsCombine::Average},
        {"the higher value wins", 0.9f, PhysicsCombine::Maximum},
    };
    std::vector<float> lateApex;
    std::vector<size_t> bounces;
    for (const BounceCase& c : cases) {
        SCOPED_TRACE(c.label);
        Rigidbody* ball = Ball("Ball", {0, 3, 0});
        auto* log = ball->Owner().AddComponent<ContactLog>();
        PhysicsMaterial material;
        material.SetBounciness(c.bounciness.value_or(0));
        material.SetBounceCombine(c.combine);
        if (c.bounciness) ball->GetComponent<SphereCollider>()->SetMaterial(&material);

        world.StepFrames(3 * kFramesPerSecond);
        float apex = 0;
        for (int i = 0; i < kFramesPerSecond; ++i) {
            world.StepFrames(1);
            apex = std::max(apex, ball->Position().y);
        }
        lateApex.push_back(apex);
        bounces.push_back(log->events.size());
        EXPECT_TRUE(std::all_of(log->events.begin(), log->events.end(),
                                [](auto& e) { return e == "hit Ground"; }));
        world.DestroyImmediate(ball->OwnerPtr());
    }
    // Without bounce the ball lands once and rests on the ground.
    EXPECT_EQ(bounces[0], 1u);
    EXPECT_NEAR(lateApex[0], 0.5f, 0.02f);
    // Averaged with the ground's zero it bounces a few times and dies down; when its own value
    // wins it is still bouncing high after three seconds.
    EXPECT_GT(bounces[1], 2u);
    EXPECT_LT(lateApex[1], 0.6f);
    EXPECT_GE(bounces[2], 3u);
    EXPECT_GT(lateApex[2], 1.5f);
}

TEST_F(Dynamics, ACollisionTellsEachSideThePointNormalAndVelocityOnce) {
    auto* groundLog = ground->Owner().AddComponent<ContactLog>();
    Rigidbody* ball = Ball("Ball", {0, 3, 0});
    auto* ballLog = ball->Owner().AddComponent<ContactLog>();
    world.StepFrames(2 * kFramesPerSecond);

    ASSERT_EQ(ballLog->events, (std::vector<std::string>{"hit Ground"}));
    ASSERT_EQ(groundLog->events, (std::vector<std::string>{"hit Ball"}));
    const Collision& onBall = ballLog->collisions[0];
    EXPECT_EQ(onBall.collider, ground);
    EXPECT_EQ(onBall.Body(), nullptr);
    EXPECT_NEAR(glm::distance(onBall.normal, Vec3(0, 1, 0)), 0, 1e-3f);
    EXPECT_NEAR(onBall.point.y, 0, 0.15f);        // within one step's travel of the surface
    EXPECT_LT(onBall.relativeVelocity.y, -6.0f);  // about 7 m/s after a 2.5 m fall
    const Collision& onGround = groundLog->collisions[0];
    EXPECT_EQ(onGround.Body(), ball);
    EXPECT_EQ(onGround.normal, -onBall.normal);
    EXPECT_EQ(onGround.relativeVelocity, -onBall.relativeVelocity);
}

// Resting on the ground a body's shape touches it exactly; rounding lifts it a hair above now and
// then. That is no leaving: the contact stays, and the body never drops onto the ground anew.
TEST_F(Dynamics, BallsRollingOnTheGroundHitItOnce) {
    struct Case {
        const char* label;
        Vec3 velocity;
        Vec3 center;  // of the collider on its object
    };
    const Case cases[] = {
        {"a ball rolling slowly", {0.5f, 0, 0}, {0, 0, 0}},
        {"a ball rolling", {2, 0, 0}, {0, 0, 0}},
        {"a ball rolling diagonally", {1.5f, 0, -1.5f}, {0, 0, 0}},
        {"a ball set off its object's origin", {2, 0, 0}, {0, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Rigidbody* ball = Ball("Ball", Vec3(-10, 0.5f, 0) - c.center);
        ball->Owner().GetComponent<SphereCollider>()->SetCenter(c.center);
        auto* log = ball->Owner().AddComponent<ContactLog>();
        ball->SetVelocity(c.velocity);
        float lowest = 1;
        for (int f = 0; f < 5 * kFramesPerSecond; ++f) {
            world.StepFrames(1);
            if (f > kFramesPerSecond)
                lowest = std::min(lowest, ball->Owner().TransformPoint(c.center).y);
        }
        EXPECT_EQ(log->events, (std::vector<std::string>{"hit Ground"}));
        EXPECT_GT(lowest, 0.5f - 0.002f) << "dropped onto the ground again";
        world.DestroyImmediate(ball->OwnerPtr());
    }
}

TEST_F(Dynamics, TriggersNeverHoldABodyUp) {
    Box("Zone", {0, 1, 0}, {4, 1, 4})->SetTrigger(true);
    Rigidbody* ball = Ball("Ball", {0, 3, 0});
    world.StepFrames(kFramesPerSecond);
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
}

TEST_F(Dynamics, ChildCollidersMoveAndTurnWithTheirBody) {
    SceneObject* cart = Object("Cart", {0, 2, 0});
    auto* body = cart->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({2, 0, 0});
    body->SetAngularVelocity({0, 90, 0});
    SceneObject* bumper = Object("Bumper", {0, 2, 1});
    bumper->SetParent(cart);
    auto* box = bumper->AddComponent<BoxCollider>();
    box->SetSize(Vec3(0.5f));
    EXPECT_EQ(box->AttachedRigidbody(), body);

    world.StepFrames(kFramesPerSecond);  // 1 s: moved 2 m along X and turned a quarter right
    EXPECT_NEAR(glm::distance(cart->Position(), Vec3(2, 2, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(bumper->Position(), Vec3(3, 2, 0)), 0, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.Body(), body);
    EXPECT_NEAR(hit.point.y, 2.25f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({2, 5, 1}, {0, -1, 0}, hit, 4));
}

TEST_F(Dynamics, MovingABodysObjectTeleportsItAndKeepsItsVelocity) {
    Rigidbody* ball = Ball("Ball", {0, 2, 0});
    ball->SetUseGravity(false);
    ball->SetVelocity({0, 0, 1});
    world.StepFrames(kFramesPerSecond / 2);
    ball->SetPosition({10, 2, 0});
    world.StepFrames(kFramesPerSecond / 2);
    EXPECT_NEAR(glm::distance(ball->Position(), Vec3(10, 2, 0.5f)), 0, 0.03f);
    EXPECT_NEAR(glm::distance(ball->Velocity(), Vec3(0, 0, 1)), 0, 1e-4f);
}

TEST_F(Dynamics, AKinematicBodyHoldsStillUntilMadeDynamicAgain) {
    Rigidbody* ball = Ball("Ball", {0, 5, 0});
    world.StepFrames(kFramesPerSecond / 4);
    ball->SetKinematic(true);
    float held = ball->Position().y;
    world.StepFrames(kFramesPerSecond / 2);
    EXPECT_EQ(ball->Position().y, held);
    ball->SetKinematic(false);
    world.StepFrames(kFramesPerSecond / 4);
    EXPECT_LT(ball->Position().y, held - 0.1f);
}

TEST_F(Dynamics, AMovingKinematicBodyPushesDynamicOnes) {
    Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
    SceneObject* plough = Object("Plough", {-2, 0.5f, 0});
    plough->AddComponent<Rigidbody>()->SetKinematic(true);
    plough->AddComponent<BoxCollider>();
    plough->AddComponent<Mover>()->velocity = {2, 0, 0};
    world.StepFrames(kFramesPerSecond);
    EXPECT_GT(ball->Position().x, plough->Position().x + 0.9f);
}

TEST_F(Dynamics, LockedRotationsKeepACapsuleUpright) {
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        SceneObject* o = Object("Walker", {0, 1.5f, 0});
        auto* body = o->AddComponent<Rigidbody>();
        body->SetRotationLocks(locked, false, locked);
        o->AddComponent<CapsuleCollider>();
        // Knocked at its head: a free capsule topples.
        world.StepFrames(kFramesPerSecond / 2);
        body->SetAngularVelocity({0, 0, 200});
        world.StepFrames(kFramesPerSecond);
        float tilt = Angle(o->Up(), kUp);
        if (locked)
            EXPECT_LT(tilt, 0.5f);
        else
            EXPECT_GT(tilt, 30.0f);
        world.DestroyImmediate(o);
    }
}

// Drops a pile of balls onto boxes and returns where everything ended up, with what they hit.
std::vector<std::string> RunPile() {
    World world;
    auto* ground = SceneObject::Create("Ground");
    ground->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    std::vector<Rigidbody*> balls;
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 12; ++i) {
        auto* o = SceneObject::Create("Ball" + std::to_string(i));
        o->SetPosition({0.3f * static_cast<float>(i % 3), 1.0f + static_cast<float>(i),
                        0.2f * static_cast<float>(i % 4)});
        o->AddComponent<SphereCollider>()->SetRadius(0.4f);
        balls.push_back(o->AddComponent<Rigidbody>());
        logs.push_back(o->AddComponent<ContactLog>());
    }
    world.StepFrames(3 * kFramesPerSecond);
    std::vector<std::string> state;
    for (size_t i = 0; i < balls.size(); ++i) {
        Vec3 p = balls[i]->Position();
        state.push_back(fmt::format("{:a} {:a} {:a}", p.x, p.y, p.z));
        for (auto& e : logs[i]->events) state.push_back(e);
    }
    return state;
}

// Walks its body along +z as the game's figures walk: a set ground speed, gravity of its own.
struct Walker : Component {
    Rigidbody* body = nullptr;
    void FixedUpdate() override {
        const float rise = std::min(body->Velocity().y, 2.0f) - 5.0f * 0.02f;
        body->SetVelocity({0, rise, 3.5f});
    }
};

// A stage's ramp is a wedge of triangles: a figure walks up its slope onto the top edge, where a
// box of the same size would stop it at its foot.
TEST_F(Dynamics, AFigureWalksUpARampOfTriangles) {
    auto* ramp = Object("Ramp", {0, 0.5f, 4})->AddComponent<MeshCollider>();
    ramp->SetMesh({{-1.5f, -0.5f, -2},
                   {1.5f, -0.5f, -2},
                   {1.5f, -0.5f, 2},
                   {-1.5f, -0.5f, 2},
                   {-1.5f, 0.5f, 2},
                   {1.5f, 0.5f, 2}},
                  {0, 4, 5, 0, 5, 1, 3, 2, 5, 3, 5, 4, 0, 1, 2, 0, 2, 3, 0, 3, 4, 1, 5, 2});
    ASSERT_TRUE(ramp->HasValidMesh());
    SceneObject* figure = Object("Figure", {0, 0, 0});
    auto* capsule = figure->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    auto* body = figure->AddComponent<Rigidbody>();
    body->SetMass(70);
    body->SetRotationLocks(true, true, true);
    body->SetUseGravity(false);
    figure->AddComponent<Walker>()->body = body;

    float highest = -1;
    for (int frame = 0; frame < 2 * kFramesPerSecond && figure->Position().z < 5.8f; ++frame) {
        world.StepFrames(1);
        highest = std::max(highest, figure->Position().y);
    }
    EXPECT_GT(figure->Position().z, 5.0f);  // past the foot, up the slope
    EXPECT_GT(highest, 0.75f);              // the slope rises 1 over 4
}

TEST(PhysicsDeterminism, TheSameSceneRunsTheSameWayTwice) {
    std::vector<std::string> first = RunPile();
    std::vector<std::string> second = RunPile();
    EXPECT_EQ(first, second);
    EXPECT_GT(first.size(), 24u);  // the balls did hit things
}

}  // namespace
}  // namespace physics_test
