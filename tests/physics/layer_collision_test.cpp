#include <string>
#include <vector>

#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

using LayerCollisions = PhysicsTest;

TEST_F(LayerCollisions, TurningAPairOffTurnsItOffBothWaysAndLeavesTheOthers) {
    struct Pair {
        int a, b;
    };
    for (Pair p : {Pair{3, 5}, Pair{5, 3}, Pair{0, 31}, Pair{7, 7}}) {
        LayerCollisionMatrix matrix;
        matrix.Set(p.a, p.b, false);
        EXPECT_FALSE(matrix.Collides(p.a, p.b)) << p.a << ", " << p.b;
        EXPECT_FALSE(matrix.Collides(p.b, p.a)) << p.a << ", " << p.b;
        EXPECT_TRUE(matrix.Collides(p.a, p.a == 1 ? 2 : 1)) << p.a << ", " << p.b;
        EXPECT_TRUE(matrix.Collides(p.b, p.b == 1 ? 2 : 1)) << p.a << ", " << p.b;
        matrix.Set(p.b, p.a, true);
        EXPECT_TRUE(matrix.Collides(p.a, p.b)) << p.a << ", " << p.b;
        EXPECT_TRUE(matrix.Collides(p.b, p.a)) << p.a << ", " << p.b;
    }
}

TEST_F(LayerCollisions, ABodyFallsThroughAFloorWhoseLayerPairWasTurnedOffTheOtherWayRound) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, 3);
    SphereCollider* ball = Sphere("Ball", {0, 1, 0}, 0.5f, 5);
    ball->Owner().AddComponent<Rigidbody>();
    Physics::SetLayerCollision(3, 5, false);
    EXPECT_FALSE(Physics::LayersCollide(5, 3));
    world.StepFrames(60);
    EXPECT_LT(ball->Owner().Position().y, -1.0f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

class SensorsAmongBodies : public PhysicsTest {
protected:
    static std::vector<Vec3> HeapAfterFall(bool sensors);
};

// Where a heap of boxes dropped onto each other comes to rest, in a world of its own, optionally
// with sensors on a layer of their own among them (each made right after a box, as a sensor on a
// figure would be).
std::vector<Vec3> SensorsAmongBodies::HeapAfterFall(bool sensors) {
    World world;
    for (int layer = 0; layer < kLayerCount; ++layer)
        Physics::SetLayerCollision(layer, 30, layer == 30);
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 12; ++i) {
        const Vec3 at{0.3f * static_cast<float>(i % 3), 0.6f + 1.1f * static_cast<float>(i),
                      0.2f * static_cast<float>(i % 2)};
        BoxCollider* box = Box("Box" + std::to_string(i), at, {1, 1, 1});
        box->Owner().AddComponent<Rigidbody>();
        boxes.push_back(box->OwnerPtr());
        if (!sensors) continue;
        SphereCollider* sensor = Sphere("Sensor", at, 0.01f, 30);
        sensor->SetTrigger(true);
        sensor->Owner().AddComponent<Rigidbody>()->SetKinematic(true);
    }
    world.StepFrames(150);
    std::vector<Vec3> rest;
    for (SceneObject* b : boxes) rest.push_back(b->Position());
    return rest;
}

TEST_F(SensorsAmongBodies, SensorsThatMeetNothingLeaveHowTheOthersCollideExactlyAsItWas) {
    const std::vector<Vec3> plain = HeapAfterFall(false);
    const std::vector<Vec3> sensed = HeapAfterFall(true);
    ASSERT_EQ(plain.size(), sensed.size());
    // The heap toppled: the boxes do touch and push each other.
    EXPECT_LT(plain.back().y, 10.0f);
    for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(plain[i], sensed[i]) << i;
}

}  // namespace
}  // namespace physics_test
