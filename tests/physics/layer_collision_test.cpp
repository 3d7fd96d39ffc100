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
