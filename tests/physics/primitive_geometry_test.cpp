// The closed-form ray and sphere tests that queries use on boxes, spheres and capsules, checked
// against Bullet's general ray test and contact algorithms on many random cases.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/random.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/ray_primitives.h"
#include "engine/physics/detail/sphere_overlap.h"

namespace physics_test {
namespace {

using namespace engine;
using namespace engine::physics_detail;

struct ShapeCase {
    const char* label;
    std::function<std::unique_ptr<btCollisionShape>()> make;
};

std::vector<ShapeCase> Shapes() {
    return {
        {"box",
         [] {
             auto box = std::make_unique<btBoxShape>(btVector3(0.5f, 1.0f, 1.5f));
             box->setMargin(1e-4f);  // Bullet's rounded box edges would blur the reference
             return box;
         }},
        {"sphere", [] { return std::make_unique<btSphereShape>(0.7f); }},
        {"capsule X", [] { return std::make_unique<btCapsuleShapeX>(0.4f, 1.2f); }},
        {"capsule Y", [] { return std::make_unique<btCapsuleShape>(0.4f, 1.2f); }},
        {"capsule Z", [] { return std::make_unique<btCapsuleShapeZ>(0.4f, 1.2f); }},
    };
}

btTransform SomePose() {
    return ToBt(Vec3{1, -2, 3}, Euler(30, 70, -20));
}

// Signed distance from a point to the shape's surface, by Bullet's GJK and EPA.
btScalar SurfaceDistance(const btCollisionShape& shape, const btTransform& pose,
                         const btVector3& point) {
    btGjkEpaSolver2::sResults results;
    return btGjkEpaSolver2::SignedDistance(point, 0, static_cast<const btConvexShape*>(&shape),
                                           pose, results);
}

btVector3 RandomPoint(float spread) {
    return ToBt(Random::InsideUnitSphere() * spread);
}

// The first surface crossing found by marching along the ray by the distance to the surface,
// which never steps past it. Rays that start inside find nothing, as queries promise; rays that
// come within a millimetre without settling graze an edge (Bullet rounds them by the margin) and
// are left out.
enum class March { Hit, Miss, Unsure };
March MarchRay(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
               const btVector3& direction, btScalar length, btScalar& distance) {
    if (SurfaceDistance(shape, pose, from) <= 0) return March::Miss;
    btScalar t = 0, closest = BT_LARGE_FLOAT;
    for (int i = 0; i < 200; ++i) {
        btScalar d = SurfaceDistance(shape, pose, from + direction * t);
        if (d < 1e-5f) {
            distance = t;
            return t <= length ? March::Hit : March::Miss;
        }
        closest = std::min(closest, d);
        t += d;
        if (t > length + 1) break;
    }
    return closest < 1e-3f ? March::Unsure : March::Miss;
}

TEST(PrimitiveGeometry, RaysFindTheFirstSurfaceCrossing) {
    Random::Seed(11);
    const btTransform pose = SomePose();
    for (const ShapeCase& c : Shapes()) {
        SCOPED_TRACE(c.label);
        auto shape = c.make();
        int hits = 0, misses = 0;
        for (int i = 0; i < 500; ++i) {
            // From anywhere within 4 m towards somewhere near the shape; some start inside.
            btVector3 from = pose.getOrigin() + RandomPoint(4);
            btVector3 aim = pose.getOrigin() + RandomPoint(2);
            btVector3 direction = (aim - from).normalized();
            const btScalar length = 6;
            btScalar expected = 0;
            March march = MarchRay(*shape, pose, from, direction, length, expected);
            if (march == March::Unsure) continue;
            PrimitiveHit hit;
            RayOutcome outcome = RayVsPrimitive(*shape, pose, from, direction, length, hit);
            ASSERT_NE(outcome, RayOutcome::NotPrimitive);
            ASSERT_EQ(outcome == RayOutcome::Hit, march == March::Hit) << "ray " << i;
            if (march == March::Miss) {
                ++misses;
                continue;
            }
            ++hits;
            EXPECT_NEAR(hit.distance, expected, 1e-3f) << "ray " << i;
            btVector3 point = from + direction * hit.distance;
            EXPECT_NEAR(SurfaceDistance(*shape, pose, point + hit.normal * 0.01f), 0.01f, 1e-3f)
                << "normal of ray " << i;
        }
        EXPECT_GT(hits, 50);
        EXPECT_GT(misses, 50);
    }
}

TEST(PrimitiveGeometry, SphereOverlapsAgreeWithBulletsContactTest) {
    Random::Seed(12);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    const btTransform pose = SomePose();
    for (const ShapeCase& c : Shapes()) {
        SCOPED_TRACE(c.label);
        auto shape = c.make();
        btCollisionObject object;
        object.setCollisionShape(shape.get());
        object.setWorldTransform(pose);
        int overlapping = 0, checked = 0;
        for (int i = 0; i < 500; ++i) {
            btVector3 centre = pose.getOrigin() + RandomPoint(3);
            btScalar radius = Random::Range(0.05f, 1.0f);
            btSphereShape sphere(radius);
            btCollisionObject query;
            query.setCollisionShape(&sphere);
            query.setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
            struct Deepest : btCollisionWorld::ContactResultCallback {
                btScalar distance = BT_LARGE_FLOAT;
                btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int,
                                         int, const btCollisionObjectWrapper*, int, int) override {
                    distance = std::min(distance, p.getDistance());
                    return 0;
                }
            } reference;
            reference.m_closestDistanceThreshold = 0.1f;
            world.contactPairTest(&query, &object, reference);
            // Leave out the few cases within a hair of touching, where solvers may differ.
            if (std::abs(reference.distance) < 1e-3f) continue;
            ++checked;
            bool expected = reference.distance < 0;
            overlapping += expected;
            EXPECT_EQ(SphereVsPrimitive(centre, radius, *shape, pose) == SphereOverlap::Overlaps,
                      expected)
                << "sphere " << i << " distance " << reference.distance;
        }
        EXPECT_GT(overlapping, 25);
        EXPECT_GT(checked - overlapping, 25);
    }
}

}  // namespace
}  // namespace physics_test
