/*
 * Moves a capsule by hand with Physics::MoveAndSlide and compares where its centre ends with
 * positions worked out from the sizes of the shapes. The move tests build their colliders, call
 * Physics::SyncTransforms so that the simulation takes the poses, move the capsule and read the
 * position back from its owner. The last two check that a body's collider is refused and that
 * SphereCast picks the nearer of two boxes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

class KinematicMove : public PhysicsTest {
protected:
    static CapsuleCollider* Capsule(const std::string& name, Vec3 position, int layer = 0) {
        auto* capsule = Object(name, position, layer)->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.8f);
        return capsule;
    }
    static BoxCollider* TurnedBox(const std::string& name, Vec3 position, Vec3 size, Vec3 euler) {
        BoxCollider* box = Box(name, position, size);
        box->Owner().SetRotation(Euler(euler));
        return box;
    }
};

// Gap a stopped mover keeps from the obstacle, measured along its motion and not along the surface
// normal.
constexpr float kSkin = 0.005f;

TEST_F(KinematicMove, StopsAtWhatItMeetsAndSlidesAlongIt) {
    struct Case {
        const char* name;
        Vec3 motion;
        Vec3 expected;  // where the mover's centre ends, from (0, 0.9, 0)
    };
    // The wall's near face is at 2 - 0.5 = 1.5, so the head-on move ends at 1.5 - 0.4 - 0.005 =
    // 1.095. On the slant only the x share of the gap counts, 0.005 * 0.7071 = 0.0035, which gives
    // 1.0965.
    const Case cases[] = {
        {"nothing in the way", {1, 0, 0}, {1, 0.9f, 0}},
        {"head on", {3, 0, 0}, {1.5f - 0.4f - kSkin, 0.9f, 0}},
        // 45 degrees into the wall: the part along it is kept (the gap is kept along the motion).
        {"slanted", {2, 0, 2}, {1.5f - 0.4f - kSkin * 0.7071f, 0.9f, 2}},
        {"away from it", {-1, 0, 0.5f}, {-1, 0.9f, 0.5f}},
    };
    for (const Case& c : cases) {
        // A world per case, made before its objects, keeps earlier walls and movers out of the
        // way.
        World local;
        Box("Wall", {2, 1, 0}, {1, 2, 10});
        CapsuleCollider* mover = Capsule("Mover", {0, 0.9f, 0});
        Physics::SyncTransforms();
        Physics::MoveAndSlide(*mover, c.motion, kAllLayers);
        const Vec3 at = mover->Owner().Position();
        // This tolerance must stay below 0.0015, the difference between the head-on and slanted
        // stops, or the test could not tell them apart.
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f) << c.name;
        EXPECT_NEAR(at.z, c.expected.z, 1e-3f) << c.name;
    }
}

// The ground-plane sweep of upright shapes against Bullet's general sweep: a box turned about
// the vertical takes the first, the same box tipped by a hair the second; both must agree.
TEST_F(KinematicMove, UprightSweepsAgreeWithTheGeneralSweep) {
    const Vec3 motions[] = {{3, 0, 0.4f}, {2.5f, 0, -1.5f}, {3, 0, 1.9f}, {2, 0, 2.2f}};
    const float turns[] = {0, 20, 45, 70};
    for (float turn : turns)
        for (Vec3 motion : motions) {
            Vec3 ends[2];
            for (int general = 0; general < 2; ++general) {
                World local;
                // Tipping by 0.01 degrees shifts the top of this box by less than 0.0002, far
                // below the tolerance of 0.02, so the geometry is practically the same in both
                // runs.
                TurnedBox("Box", {2.5f, 1, 0.5f}, {1.2f, 2, 1.6f},
                          {general ? 0.01f : 0.0f, turn, 0});
                CapsuleCollider* mover = Capsule("Mover", {0, 0.9f, 0});
                Physics::SyncTransforms();
                Physics::MoveAndSlide(*mover, motion, kAllLayers, 1);
                ends[general] = mover->Owner().Position();
            }
            EXPECT_NEAR(ends[0].x, ends[1].x, 0.02f) << "turn " << turn << " motion " << motion.z;
            EXPECT_NEAR(ends[0].z, ends[1].z, 0.02f) << "turn " << turn << " motion " << motion.z;
        }
}

TEST_F(KinematicMove, CapsulesKeepApartAndAnOverlapOnlyStopsMovesDeeper) {
    Capsule("Other", {1.5f, 0.9f, 0});
    CapsuleCollider* mover = Capsule("Mover", {0, 0.9f, 0});
    Physics::SyncTransforms();
    Physics::MoveAndSlide(*mover, {3, 0, 0}, kAllLayers);
    // Two radii of 0.4 make the capsules touch at 0.8 between centres, so the mover stops at
    // 0.695.
    EXPECT_NEAR(mover->Owner().Position().x, 1.5f - 0.8f - kSkin, 1e-3f);

    // Pushed into it by hand: leaving is free, going deeper is not.
    mover->Owner().SetPosition({1.0f, 0.9f, 0});
    // The position was set on the object, so the collider is synced before the next move. The
    // centres are now 0.5 apart, an overlap of 0.3.
    Physics::Current().SyncTransform(*mover);
    Physics::MoveAndSlide(*mover, {0.2f, 0, 0}, kAllLayers);
    EXPECT_NEAR(mover->Owner().Position().x, 1.0f, 1e-4f);
    Physics::MoveAndSlide(*mover, {-0.5f, 0, 0}, kAllLayers);
    EXPECT_NEAR(mover->Owner().Position().x, 0.5f, 1e-4f);
}

TEST_F(KinematicMove, SeesOnlySolidCollidersOfTheMaskAndIsFoundWhereItWentAtOnce) {
    Box("Other layer", {1, 1, 0}, {0.2f, 2, 4}, 3);
    Box("Trigger", {1.5f, 1, 0}, {0.2f, 2, 4})->SetTrigger(true);
    CapsuleCollider* mover = Capsule("Mover", {0, 0.9f, 0});
    Physics::SyncTransforms();
    // Both boxes stand in the path: the mask drops the first, being a trigger drops the second,
    // and the full 3 is covered.
    Physics::MoveAndSlide(*mover, {3, 0, 0}, ~LayerBit(3));
    EXPECT_NEAR(mover->Owner().Position().x, 3, 1e-4f);
    RaycastHit hit;
    // No sync or step comes between the move and this ray, so MoveAndSlide itself must have
    // updated what queries see.
    ASSERT_TRUE(
        Physics::Raycast({3, 0.9f, -5}, {0, 0, 1}, hit, 10, LayerBit(0), QueryTriggers::Ignore));
    EXPECT_EQ(&hit.Object(), &mover->Owner());
}

TEST_F(KinematicMove, ABodysColliderCannotBeMovedByHand) {
    SceneObject* o = Object("Body", {0, 1, 0});
    o->AddComponent<Rigidbody>();
    auto* capsule = o->AddComponent<CapsuleCollider>();
    Physics::SyncTransforms();
    EXPECT_THROW(Physics::MoveAndSlide(*capsule, {1, 0, 0}), std::logic_error);
}

TEST_F(KinematicMove, SphereCastGivesTheFirstHitOfSphereCastAll) {
    Box("Near", {2, 0, 0}, {0.5f, 2, 2});
    Box("Far", {4, 0, 0}, {0.5f, 2, 2});
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.25f, {1, 0, 0}, hit, 10));
    EXPECT_EQ(hit.Object().Name(), "Near");
    // Near's face is at 1.75 and the sphere's radius takes off another 0.25, so its centre travels
    // 1.5.
    EXPECT_NEAR(hit.distance, 2 - 0.25f - 0.25f, 1e-3f);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.25f, {-1, 0, 0}, hit, 10));
}

}  // namespace
}  // namespace physics_test
