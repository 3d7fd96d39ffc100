/*
 * Checks the rotation helpers and the object hierarchy against values worked out by hand, mostly
 * within a small tolerance because the float results are not exact. The Math tests call plain
 * functions. The Transform test needs a World for its objects and changes one hierarchy as it
 * goes, so its later expectations rest on the earlier moves.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerTurnsTheForwardAxisTheLeftHandedWay) {
    struct Case {
        Vec3 euler;
        Vec3 forward;
    };
    // For {45, 180, 0}, pitch turns forward (0, 0, 1) down to (0, -0.707, 0.707), then yaw flips z
    // and gives (0, -0.707, -0.707).
    const Case cases[] = {
        {{0, 90, 0}, kRight},  // yaw right
        {{0, -90, 0}, -kRight},
        {{90, 0, 0}, -kUp},      // pitch down
        {{0, 0, 90}, kForward},  // roll keeps forward
        {{90, 90, 0}, -kUp},     // pitch applies before yaw
        {{45, 180, 0}, Vec3(0, -0.70710678f, -0.70710678f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        Quat q = Euler(c.euler);
        ExpectNear(q * kForward, c.forward);
        // Compares directions, not angles, since different Euler angles can describe the same
        // rotation, as they do at a pitch of 90.
        ExpectNear(Euler(ToEuler(q)) * kForward, c.forward);  // round trip
    }
    ExpectNear(Euler(0, 0, 90) * kRight, kUp);  // roll left raises the right side
}

TEST(Math, LookRotationAndAnglesStayFinite) {
    ExpectNear(LookRotation({1, 0, 1}) * kForward, glm::normalize(Vec3(1, 0, 1)));
    ExpectNear(LookRotation({0, 1, 0}) * kForward, kUp);  // straight up picks some right axis
    Quat keep = Euler(0, 30, 0);
    EXPECT_EQ(LookRotation(Vec3(0), kUp, keep), keep);  // zero direction keeps the rotation
    // 350 - 10 is 340, which wraps to -20. The two cases below show that a half turn reads as +180
    // and not -180: 0 - 180 gives 180, and so does 540.
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(DeltaAngle(180, 0), 180);
    EXPECT_FLOAT_EQ(DeltaAngle(0, 540), 180);
    EXPECT_EQ(SafeNormalize(Vec3(0)), Vec3(0));
    EXPECT_NEAR(Angle(kForward, kRight), 90, 1e-4f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4f);
}

TEST(Math, NlerpBlendsTheShortWayRoundAsASlerpDoesForSmallTurns) {
    const Quat from = Euler(0, 10, 0);
    // A quaternion and its negative are the same rotation, so a blend that ignored the sign would
    // go the long way round.
    const Quat to = -Euler(0, 40, 0);  // the same turn with the far sign
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(t);
        // Nlerp does not turn at an even speed, so between the ends and the middle it may stray
        // slightly from Slerp.
        EXPECT_NEAR(Angle(Nlerp(from, to, t), Slerp(from, to, t)), 0.0f, 0.1f);
        EXPECT_NEAR(glm::length(Nlerp(from, to, t)), 1.0f, 1e-5f);
    }
    ExpectNear(Nlerp(from, to, 0.5f) * kForward, Euler(0, 25, 0) * kForward);
}

TEST(Transform, LocalAndWorldSpacesConvertBothWays) {
    World world;
    SceneObject* parent = SceneObject::Create("Parent");
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("Child");
    // Passing false keeps the local values, so the child takes on the parent's rotation and scale.
    child->SetParent(parent, false);
    child->SetLocalPosition({0, 0, 1});

    ExpectNear(child->Position(), {12, 0, 0});  // one unit ahead of a parent facing +X, scaled 2
    ExpectNear(child->Forward(), kRight);
    ExpectNear(parent->InverseTransformPoint(child->Position()), {0, 0, 1});
    // A vector is rotated and scaled; a direction, on the next line, is only rotated.
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->InverseTransformDirection(kRight), kForward);

    // Reparenting keeps the world pose unless told otherwise.
    SceneObject* other = SceneObject::Create("Other");
    other->SetPosition({0, 5, 0});
    child->SetParent(other);
    ExpectNear(child->Position(), {12, 0, 0});
    ExpectNear(child->Forward(), kRight);
    ExpectNear(child->LossyScale(), {2, 2, 2});
    // Under the unrotated parent at (0, 5, 0) the child's local position was (12, -5, 0). Keeping
    // it without a parent makes it the world position.
    child->SetParent(nullptr, false);
    ExpectNear(child->Position(), child->LocalPosition());

    // Moving a parent moves what hangs from it.
    SceneObject* hanging = SceneObject::Create("Hanging");
    hanging->SetParent(other, false);
    other->Translate({1, 0, 0});
    ExpectNear(hanging->Position(), {1, 5, 0});
    // The new parent hangs from this object, so accepting it would close a loop in the tree.
    EXPECT_THROW(other->SetParent(hanging), std::invalid_argument);
}

}  // namespace
