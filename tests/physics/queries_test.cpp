/*
 * Runs rays, sweeps and overlap tests against a small scene whose surfaces lie at known distances.
 * SetUp builds the scene and syncs it once, and the tests then query it directly or add objects of
 * their own. The expected values follow from the positions and sizes given there, so moving a
 * collider in SetUp changes the numbers in many tests. Later tests change shapes, layers and
 * positions while the world exists and check which changes show at once and which are followed by
 * a sync or a step.
 */
#include <optional>

#include "engine/physics/mesh_collider.h"
#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

constexpr float kTolerance = 1e-3f;
constexpr LayerMask kWallLayer = LayerBit(1);

// A small known world. Along the ray from (0, 1, -5) towards +Z: the trigger Zone's surface at
// z = 2, the Wall's face at z = 4.75 (layer 1), the Ball's surface at z = 9 (layer 2); Ground
// lies under all of it with its top at y = 0; Bar, a long thin box turned 45 degrees, stands
// apart at x = 6.
class Queries : public PhysicsTest {
protected:
    void SetUp() override {
        Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
        Sphere("Zone", {0, 1, 2.5f}, 0.5f)->SetTrigger(true);
        Box("Wall", {0, 1, 5}, {4, 4, 0.5f}, 1);
        Sphere("Ball", {0, 1, 10}, 1, 2);
        bar = Box("Bar", {6, 1, 0}, {0.2f, 1, 4});
        // The box already exists when it is turned, so this rotation reaches the queries only
        // through the sync below.
        bar->Owner().SetRotation(Euler(0, 45, 0));
        // Colliders take moves of their objects at the next step; these tests query at once.
        Physics::SyncTransforms();
    }
    static constexpr Vec3 kOrigin{0, 1, -5};
    BoxCollider* bar = nullptr;
};

struct RayCase {
    const char* label;
    LayerMask mask;
    QueryTriggers triggers;
    const char* expected;  // null: no hit
    float distance;
};

// From z = -5 the distances are 2 + 5 = 7 to Zone, 4.75 + 5 = 9.75 to Wall and 9 + 5 = 14 to Ball.
// The ray runs at y = 1, so Ground, with its top at 0, is never in its way.
TEST_F(Queries, RaycastFindsTheNearestColliderTheMaskAndTriggerChoiceAllow) {
    const RayCase cases[] = {
        {"triggers count", kAllLayers, QueryTriggers::Collide, "Zone", 7.0f},
        {"triggers ignored", kAllLayers, QueryTriggers::Ignore, "Wall", 9.75f},
        {"layers 0 and 1 masked out", ~(LayerBit(0) | kWallLayer), QueryTriggers::Collide, "Ball",
         14.0f},
        {"nothing on the layer", LayerBit(3), QueryTriggers::Collide, nullptr, 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.label);
        RaycastHit hit;
        // The direction has length 2 on purpose of the check: distances must still come out in
        // world units and not in multiples of the direction.
        bool found = Physics::Raycast(kOrigin, {0, 0, 2}, hit, 100, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        // A disagreement has already ended the test in the assertion above, so this skips only the
        // case where a miss was expected.
        if (!found) continue;
        EXPECT_EQ(hit.Object().Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        EXPECT_NEAR(glm::distance(hit.point, kOrigin + Vec3(0, 0, c.distance)), 0, kTolerance);
        EXPECT_NEAR(glm::distance(hit.normal, Vec3(0, 0, -1)), 0, kTolerance);
        // None of the objects in SetUp has a Rigidbody, so a hit on them has a collider but no
        // body.
        EXPECT_EQ(hit.Body(), nullptr);
    }
}

TEST_F(Queries, RaycastMissesPastItsReachAndBehindItsOriginAndWithoutDirection) {
    RaycastHit hit;
    // Zone's surface is 7 away, so a reach of 6.9 ends just short of it.
    EXPECT_FALSE(Physics::Raycast(kOrigin, {0, 0, 1}, hit, 6.9f));
    EXPECT_FALSE(Physics::Raycast(kOrigin, {0, 0, -1}, hit));
    // A zero direction counts as a miss; it must not lead to a hit or an error.
    EXPECT_FALSE(Physics::Raycast(kOrigin, {0, 0, 0}, hit));
    // A ray that starts inside a collider does not report it.
    ASSERT_TRUE(
        Physics::Raycast({0, 1, 10}, {0, 0, -1}, hit, 100, kAllLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object().Name(), "Wall");
}

TEST_F(Queries, LinecastStopsAtItsEnd) {
    RaycastHit hit;
    // The end at z = 4.5 is 0.25 short of the Wall's face, while the next line ends inside the
    // Wall. Zone lies across both segments, which is why triggers are ignored.
    EXPECT_FALSE(Physics::Linecast(kOrigin, {0, 1, 4.5f}, hit, kAllLayers, QueryTriggers::Ignore));
    ASSERT_TRUE(Physics::Linecast(kOrigin, {0, 1, 5}, hit, kAllLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object().Name(), "Wall");
}

TEST_F(Queries, RaycastAllListsEveryColliderNearestFirst) {
    std::vector<RaycastHit> hits;
    EXPECT_EQ(Physics::RaycastAll(kOrigin, {0, 0, 1}, hits), 3u);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Zone", "Wall", "Ball"}));
    EXPECT_NEAR(hits[1].distance, 9.75f, kTolerance);
    // The list is passed in again without being cleared; the query must replace the three old
    // hits, not append to them.
    Physics::RaycastAll(kOrigin, {0, 0, 1}, hits, 100, kAllLayers, QueryTriggers::Ignore);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Wall", "Ball"}));
}

TEST_F(Queries, EqualDistancesAreOrderedByInstanceIdNotByWhenTheyJoined) {
    // Early has the lower id but joins the simulation last.
    BoxCollider* early = Box("Early", {0, 1, 20}, {1, 1, 1}, 4);
    early->SetEnabled(false);
    Box("Late", {0, 1, 20}, {1, 1, 1}, 4);
    // Enabling it only now makes Early join after Late. Both boxes fill the same space, so their
    // distances are equal and only the id can decide the order.
    early->SetEnabled(true);

    std::vector<RaycastHit> hits;
    Physics::RaycastAll(kOrigin, {0, 0, 1}, hits, 100, LayerBit(4));
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Early", "Late"}));
    RaycastHit first;
    // The single-hit query has to settle the tie the same way as the first entry of the list.
    ASSERT_TRUE(Physics::Raycast(kOrigin, {0, 0, 1}, first, 100, LayerBit(4)));
    EXPECT_EQ(first.collider, early);
    std::vector<Collider*> overlaps;
    Physics::OverlapSphere({0, 1, 20}, 0.1f, overlaps, LayerBit(4));
    EXPECT_EQ(Names(overlaps), (std::vector<std::string>{"Early", "Late"}));
}

TEST_F(Queries, RaysAndBoxesSeeColliderRotationsAsTheObjectHasThem) {
    // The bar runs along its local Z; after the turn its +X face looks towards world -Z and +X.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({7, 1, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, bar);
    // With the 45 degree turn this is about (0.707, 0, -0.707).
    Vec3 faceNormal = bar->Owner().TransformDirection({1, 0, 0});
    EXPECT_NEAR(glm::distance(hit.normal, faceNormal), 0, kTolerance);
    // The dot product is the hit point's height above the plane of the +X face, whose centre is at
    // half the width of 0.2, hence 0.1. It is zero anywhere on that face, so the exact hit point
    // need not be known.
    EXPECT_NEAR(glm::dot(hit.point - bar->Owner().TransformPoint({0.1f, 0, 0}), faceNormal), 0,
                kTolerance);

    std::vector<Collider*> found;
    // The turned bar runs through (7.2, 1.2) in x and z, while (4.8, 1.2) is its mirror image.
    // Finding the bar at the first and not at the second pins down the sign of the rotation.
    EXPECT_EQ(Physics::OverlapBox({7.2f, 1, 1.2f}, Vec3(0.2f), kIdentity, found), 1u);
    EXPECT_EQ(Physics::OverlapBox({4.8f, 1, 1.2f}, Vec3(0.2f), kIdentity, found), 0u);
    // A long thin query box beside the bar: parallel to it, it misses; across it, it finds it.
    Vec3 beside = Vec3(6, 1, 0) + 0.3f * faceNormal;
    // The query box's centre is 0.3 from the bar's middle and the bar's face 0.1, which leaves a
    // gap of at least 0.18 when the two are parallel. Turned the other way, its long side runs
    // along the face normal and bridges that gap.
    EXPECT_EQ(Physics::OverlapBox(beside, {0.02f, 0.02f, 1.9f}, Euler(0, 45, 0), found), 0u);
    EXPECT_EQ(Physics::OverlapBox(beside, {0.02f, 0.02f, 1.9f}, Euler(0, -45, 0), found), 1u);
}

struct OverlapCase {
    const char* label;
    LayerMask mask;
    QueryTriggers triggers;
    // Names are listed in the order the objects were created, as the results are sorted by
    // instance id.
    std::vector<std::string> expected;
};

TEST_F(Queries, OverlapSphereListsTouchedCollidersByInstanceId) {
    const OverlapCase cases[] = {
        {"everything", kAllLayers, QueryTriggers::Collide, {"Ground", "Zone", "Wall"}},
        {"triggers ignored", kAllLayers, QueryTriggers::Ignore, {"Ground", "Wall"}},
        {"wall layer only", kWallLayer, QueryTriggers::Collide, {"Wall"}},
        {"empty layer", LayerBit(9), QueryTriggers::Collide, {}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<Collider*> found{nullptr};  // a stale entry must not survive
        // The sphere spans y from -0.5 to 2.5 and z from 2 to 5, so it reaches into Ground, Zone
        // and Wall, but not Ball, which begins at z = 9.
        Physics::OverlapSphere({0, 1, 3.5f}, 1.5f, found, c.mask, c.triggers);
        EXPECT_EQ(Names(found), c.expected);
    }
}

TEST_F(Queries, OverlapCapsuleCoversTheSegmentBetweenItsPoints) {
    std::vector<Collider*> found;
    Physics::OverlapCapsule({0, 1, 2.5f}, {0, 1, 6}, 0.2f, found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Zone", "Wall"}));
    // The segment starts inside the Wall, whose back face is at 5.25, and its rounded end reaches
    // 8.5 + 0.2 = 8.7, which is 0.3 short of Ball.
    Physics::OverlapCapsule({0, 1, 5.2f}, {0, 1, 8.5f}, 0.2f, found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Wall"}));
}

TEST_F(Queries, SphereCastReportsWhatItStartsInAtDistanceZero) {
    const Vec3 origin{0, 1, 2.3f};
    std::vector<RaycastHit> hits;
    Physics::SphereCastAll(origin, 0.3f, {0, 0, 1}, hits, 20);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Zone", "Wall", "Ball"}));
    // The cast starts inside Zone, which spans z from 2 to 3. There is no first contact to report,
    // so the hit carries the origin as its point and the reversed direction as its normal.
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, origin);
    EXPECT_EQ(hits[0].normal, Vec3(0, 0, -1));
    // The distance is how far the sphere's centre travels: 4.75 - 0.3 - 2.3 = 2.15 for the Wall
    // and 9 - 0.3 - 2.3 = 6.4 for Ball. The hit point, by contrast, lies on the surface that was
    // touched.
    EXPECT_NEAR(hits[1].distance, 2.15f, kTolerance);
    EXPECT_NEAR(glm::distance(hits[1].point, Vec3(0, 1, 4.75f)), 0, kTolerance);
    EXPECT_NEAR(glm::distance(hits[1].normal, Vec3(0, 0, -1)), 0, kTolerance);
    EXPECT_NEAR(hits[2].distance, 6.4f, kTolerance);

    Physics::SphereCastAll(origin, 0.3f, {0, 0, 1}, hits, 20, kAllLayers, QueryTriggers::Ignore);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Wall", "Ball"}));
}

TEST_F(Queries, CollidersChangedAtRunTimeAreQueriedAsTheyAreNow) {
    for (bool onBody : {false, true}) {
        SCOPED_TRACE(onBody ? "on a kinematic body" : "static");
        SceneObject* o = Object("Grower", {20, 0, 0});
        if (onBody) o->AddComponent<Rigidbody>()->SetKinematic(true);
        auto* capsule = o->AddComponent<CapsuleCollider>();
        // The steps run in order on one capsule, so each is a change from the one before. The
        // direction picks the long axis, 0 for X and 1 for Y.
        struct Step {
            float radius, height;
            int direction;
            Vec3 probe;
            bool found;
        };
        const Step steps[] = {
            {0.1f, 2, 1, {20.6f, 0, 0}, false},
            {0.6f, 2, 1, {20.6f, 0, 0}, true},    // grown: found without a step
            {0.1f, 2, 1, {20, 0.85f, 0}, true},   // near the top of the upright capsule
            {0.1f, 2, 0, {20, 0.85f, 0}, false},  // lying along X it is not there
            {0.1f, 2, 0, {20.85f, 0, 0}, true},
            {0.1f, 1, 0, {20.85f, 0, 0}, false},  // shorter
        };
        for (const Step& s : steps) {
            capsule->SetRadius(s.radius);
            capsule->SetHeight(s.height);
            capsule->SetDirection(s.direction);
            std::vector<Collider*> found;
            // No sync or step follows the setters, so the new shape must be in force at once. The
            // probes stay clear of Ground, whose edge is at x = 20 and whose top is at y = 0,
            // which leaves the capsule as the only possible find.
            Physics::OverlapSphere(s.probe, 0.05f, found);
            EXPECT_EQ(found.size() == 1 && found[0] == capsule, s.found)
                << "radius " << s.radius << " height " << s.height << " axis " << s.direction;
        }
        // The second pass builds its object in the same place, where a capsule left over from the
        // first would spoil the count.
        world.DestroyImmediate(o);
    }
}

TEST_F(Queries, AnObjectMovedToAnotherLayerIsQueriedOnItsNewLayerAtOnce) {
    constexpr LayerMask kDebrisLayer = LayerBit(3);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kOrigin, {0, 0, 1}, hit, 100, kWallLayer));
    // Only the layer changes, with no sync before the next ray, so the old and new masks must both
    // give the new answer straight away.
    hit.Object().SetLayer(3);
    ASSERT_TRUE(Physics::Raycast(kOrigin, {0, 0, 1}, hit, 100, kDebrisLayer));
    EXPECT_EQ(hit.Object().Name(), "Wall");
    EXPECT_FALSE(Physics::Raycast(kOrigin, {0, 0, 1}, hit, 100, kWallLayer));

    // The same for one part of a body made of two.
    SceneObject* cart = Object("Cart", {20, 1, 0});
    cart->AddComponent<Rigidbody>()->SetKinematic(true);
    cart->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    SceneObject* load = Object("Load", {20, 1, 3}, 1);
    load->SetParent(cart);
    load->AddComponent<SphereCollider>()->SetRadius(0.5f);
    world.StepFrames(1);
    std::vector<Collider*> found;
    // Finding Load here also shows that it kept its world position when it became a child of Cart.
    ASSERT_EQ(Physics::OverlapSphere({20, 1, 3}, 0.1f, found, kWallLayer), 1u);
    load->SetLayer(3);
    EXPECT_EQ(Physics::OverlapSphere({20, 1, 3}, 0.1f, found, kDebrisLayer), 1u);
    EXPECT_EQ(Physics::OverlapSphere({20, 1, 3}, 0.1f, found, kWallLayer), 0u);
    std::vector<RaycastHit> hits;
    // The sweep passes through Cart's box on its way, yet only Load may be reported: the mask
    // applies to each collider's own layer, even within one body.
    EXPECT_EQ(Physics::SphereCastAll({20, 1, -5}, 0.2f, {0, 0, 1}, hits, 20, kDebrisLayer), 1u);
    EXPECT_EQ(Names(hits), std::vector<std::string>{"Load"});
}

TEST_F(Queries, MovedStaticCollidersAreFoundWhereTheyWentAfterAStepOrASync) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kOrigin, {0, 0, 1}, hit, 100, kWallLayer));
    // This refers to the object and not to the hit, so it stays usable when later rays overwrite
    // hit.
    SceneObject& wall = hit.Object();
    wall.SetPosition({30, 1, 5});
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(kOrigin, {0, 0, 1}, hit, 100, kWallLayer));
    EXPECT_TRUE(Physics::Raycast({30, 1, -5}, {0, 0, 1}, hit, 100, kWallLayer));

    wall.SetPosition({-30, 1, 5});
    // This time no sync is called: stepping the world has to carry the move over to the collider.
    world.StepFrames(2);
    EXPECT_FALSE(Physics::Raycast({30, 1, -5}, {0, 0, 1}, hit, 100, kWallLayer));
    EXPECT_TRUE(Physics::Raycast({-30, 1, -5}, {0, 0, 1}, hit, 100, kWallLayer));
}

TEST_F(Queries, MeshCollidersAreHitOnTheirScaledTriangles) {
    SceneObject* o = Object("Floor", {50, 0, 0});
    o->SetLocalScale(Vec3(2));
    auto* mesh = o->AddComponent<MeshCollider>();
    // Scaled by 2 and placed at x = 50, the square covers x from 48 to 52 at a height of 2. Both
    // triangles are wound so that their normals point up.
    mesh->SetMesh({{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}, {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    // At x = 51.5 the ray hits only if the scale is applied, since the unscaled square would end
    // at 51. It falls from 5 to 2, a distance of 3.
    ASSERT_TRUE(Physics::Raycast({51.5f, 5, 1.5f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.distance, 3, kTolerance);
    EXPECT_NEAR(glm::distance(hit.normal, Vec3(0, 1, 0)), 0, kTolerance);
    // This ray passes 0.5 beyond the scaled edge at x = 52.
    EXPECT_FALSE(Physics::Raycast({52.5f, 5, 0}, {0, -1, 0}, hit, 4));
    // From below it is hit as well.
    EXPECT_TRUE(Physics::Raycast({50, 1, 0}, {0, 1, 0}, hit, 4));
}

}  // namespace
}  // namespace physics_test
