/*
 * Checks the camera's conversions between world, view, viewport and screen space, and the choice
 * of the main camera. The fixture fixes the screen at 1000 by 500 pixels and builds cameras with a
 * 90 degree field of view and an orthographic size of 5, so expected positions can be worked out
 * by hand. Two tests compare against such numbers; the later ones hold the camera's own
 * conversions against one another through round trips, matrices and rays. Screen points carry
 * pixels in x and y and view depth in z.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

// Wide on purpose: swapping width and height or dropping the aspect shows at once.
constexpr int kWidth = 1000;
constexpr int kHeight = 500;

void ExpectNear(Vec3 expected, Vec3 actual, float tolerance = 1e-3f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(expected, actual, tolerance)))
        << "expected (" << expected.x << ", " << expected.y << ", " << expected.z << ") got ("
        << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(kWidth, kHeight); }
    // The screen size is static and outlives the fixture, so the default goes back for whatever
    // test runs next.
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    Camera* MakeCamera(Vec3 position, Vec3 euler, bool orthographic = false) {
        SceneObject* o = SceneObject::Create("Camera");
        o->SetPosition(position);
        o->SetEulerAngles(euler);
        auto* camera = o->AddComponent<Camera>();
        camera->SetFieldOfView(90);
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(5);
        return camera;
    }

    World world;
};

TEST_F(CameraTest, PerspectiveWorldToScreenFollowsTheLeftHandedView) {
    // Field of view 90: at distance 10 the view is 10 up and 20 (aspect 2) to the right.
    struct Case {
        Vec3 cameraEuler;
        Vec3 world;
        Vec3 screen;
    };
    // Worked for (-10, -5, 10): the view reaches 20 to the side and 10 up at that depth, so the
    // point sits at -0.5 of both, which is (1 - 0.5) / 2 = 0.25 of the screen, or pixel (250,
    // 125).
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 10}, {500, 250, 10}},
        {{0, 0, 0}, {20, 10, 10}, {1000, 500, 10}},
        {{0, 0, 0}, {-10, -5, 10}, {250, 125, 10}},
        {{0, 0, 0}, {0, 0, -5}, {500, 250, -5}},  // behind: negative depth
        // Yawed 90 degrees it looks along +X, with its right along -Z.
        {{0, 90, 0}, {10, 0, 0}, {500, 250, 10}},
        {{0, 90, 0}, {10, 0, -10}, {750, 250, 10}},
        // Pitched down 90 degrees it looks along -Y, with its up along +Z.
        {{90, 0, 0}, {0, -10, 10}, {500, 500, 10}},
    };
    for (const Case& c : cases) {
        Camera* camera = MakeCamera({0, 0, 0}, c.cameraEuler);
        SCOPED_TRACE(::testing::Message() << "point " << c.world.x << "," << c.world.y << ","
                                          << c.world.z << " yaw " << c.cameraEuler.y);
        ExpectNear(c.screen, camera->WorldToScreenPoint(c.world));
        world.DestroyImmediate(&camera->Owner());
    }
}

TEST_F(CameraTest, OrthographicIgnoresDepthForPlacement) {
    Camera* camera = MakeCamera({1, 2, 3}, {0, 0, 0}, true);
    // Size 5 is half the height; the half width is 10 at aspect 2.
    ExpectNear({1000, 500, 4}, camera->WorldToScreenPoint({11, 7, 7}));
    // Only the depth differs, 43 - 3 = 40. A perspective divide would pull x and y toward the
    // centre.
    ExpectNear({1000, 500, 40}, camera->WorldToScreenPoint({11, 7, 43}));
    // Viewport x and y run from 0 to 1 and are scaled to pixels here; depth is multiplied by 1
    // because it is already in world units.
    ExpectNear({500, 250, 1}, camera->WorldToViewportPoint({1, 2, 4}) * Vec3(1000, 500, 1));
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    // No point has depth 0: in perspective all pixels meet in the camera's position there, and no
    // way leads back.
    const Vec3 screenPoints[] = {{500, 250, 10}, {0, 0, 0.5f}, {1000, 500, 3}, {137, 421, 250}};
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera({3, -2, 7}, {20, 135, 10}, orthographic);
        for (Vec3 screen : screenPoints) {
            SCOPED_TRACE(::testing::Message() << (orthographic ? "orthographic " : "perspective ")
                                              << screen.x << "," << screen.y << "," << screen.z);
            Vec3 worldPoint = camera->ScreenToWorldPoint(screen);
            // At depth 0.5 one world unit spans 500 pixels in perspective (250 pixels for a half
            // height of 0.5), so a tiny world error grows on screen; hence the looser tolerance.
            ExpectNear(screen, camera->WorldToScreenPoint(worldPoint), 1e-2f);
            ExpectNear(worldPoint,
                       camera->ScreenToWorldPoint(camera->WorldToScreenPoint(worldPoint)), 1e-3f);
        }
        world.DestroyImmediate(&camera->Owner());
    }
}

TEST_F(CameraTest, MatricesAgreeWithThePointConversions) {
    const Vec3 worldPoints[] = {{4, 1, 9}, {-3, 2, 20}, {0.5f, -1, 2}};
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera({1, 1, -2}, {10, 30, 0}, orthographic);
        Mat4 clipFromWorld = camera->ProjectionMatrix() * camera->ViewMatrix();
        for (Vec3 p : worldPoints) {
            Vec4 clip = clipFromWorld * Vec4(p, 1);
            Vec3 ndc = Vec3(clip) / clip.w;
            Vec3 viewport = camera->WorldToViewportPoint(p);
            // Normalized coordinates run from -1 to 1 and the viewport from 0 to 1, hence (n + 1)
            // / 2. Depth is zeroed on both sides because the two use different scales for it.
            ExpectNear({(ndc.x + 1) / 2, (ndc.y + 1) / 2, 0}, {viewport.x, viewport.y, 0}, 1e-4f);
            // The view matrix keeps distances, and its z is the view depth.
            EXPECT_NEAR(viewport.z, TransformPoint(camera->ViewMatrix(), p).z, 1e-4f);
            EXPECT_GT(ndc.z, -1.0f);
            EXPECT_LT(ndc.z, 1.0f);
        }
        world.DestroyImmediate(&camera->Owner());
    }
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlaneThroughThePixel) {
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera({0, 5, 0}, {30, 45, 0}, orthographic);
        Vec2 pixel{800, 100};
        Ray ray = camera->ScreenPointToRay(pixel);
        ExpectNear({pixel, camera->NearClipPlane()}, camera->WorldToScreenPoint(ray.origin));
        Vec3 far = camera->ScreenToWorldPoint({pixel, 50});
        // Walking the ray by the distance to a deeper point under the same pixel lands on that
        // point only if the direction is right and has length 1.
        ExpectNear(far, ray.GetPoint(glm::distance(ray.origin, far)), 1e-3f);
        // Orthographic rays are parallel, so even this off-centre pixel gives the camera's forward
        // direction; in perspective it would not.
        if (orthographic) ExpectNear(camera->Owner().Forward(), ray.direction, 1e-5f);
        world.DestroyImmediate(&camera->Owner());
    }
}

TEST_F(CameraTest, MainIsTheCurrentOrTheEarliestEnabledMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* plain = MakeCamera({}, {});
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera({}, {});
    Camera* second = MakeCamera({}, {});
    first->SetMainCamera(true);
    second->SetMainCamera(true);
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    first->SetEnabled(true);  // enabled again, now after the second
    EXPECT_EQ(Camera::Main(), second);

    // The current camera wins although it was never marked as main. Once its object is inactive,
    // the choice falls back to the marked cameras, where the second still comes before the first.
    Camera::SetCurrent(plain);
    EXPECT_EQ(Camera::Main(), plain);
    plain->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    world.DestroyImmediate(&second->Owner());
    EXPECT_EQ(Camera::Main(), first);
}

}  // namespace
