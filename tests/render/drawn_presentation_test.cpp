#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_visuals.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// Carries its object a metre along x and turns it a degree every fixed step.
struct Carrier : Component {
    void FixedUpdate() override {
        Owner().SetPosition(Owner().Position() + Vec3(1, 0, 0));
        Owner().SetRotation(Owner().Rotation() * Euler(0, 1, 0));
    }
};

float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

// A rig carrying a camera, a spark with a trail and a label, drawn at 144 frames a second: what
// presentation places from an object takes the pose the object is drawn at.
TEST(DrawnPresentation, CameraTrailsParticlesAndTextsFollowTheDrawnPose) {
    World world;
    world.TimeValues().targetFrameRate = 144;
    SceneObject* rig = SceneObject::Create("Rig");
    rig->AddComponent<Carrier>();
    auto Child = [&](const char* name, Vec3 at) {
        SceneObject* o = SceneObject::Create(name);
        o->SetParent(rig);
        o->SetLocalPosition(at);
        return o;
    };
    auto* camera = Child("Camera", {0, 2, -4})->AddComponent<Camera>();
    SceneObject* spark = Child("Spark", {0, 1, 1});
    auto* system = spark->AddComponent<ParticleSystem>();
    auto* trail = spark->AddComponent<TrailRenderer>();
    trail->SetMinVertexDistance(0.01f);
    auto* label = Child("Label", {0, 3, 0})->AddComponent<WorldText>();
    label->SetFaceCamera(true);

    int midStep = 0;
    for (int frame = 0; frame < 60; ++frame) {
        world.StepFrames(1);
        const auto steps = static_cast<float>(world.TimeValues().fixedStepCount);
        EXPECT_EQ(rig->Position(), Vec3(steps, 0, 0));  // drawing moved nothing
        const SceneObject& eye = camera->Owner();
        // Each through its own pose: the camera stands at its view's origin.
        EXPECT_LT(glm::length(TransformPoint(camera->DrawnViewMatrix(), eye.DrawnPosition())),
                  1e-4f);
        EXPECT_LT(glm::length(TransformPoint(camera->ViewMatrix(), eye.Position())), 1e-4f);
        EXPECT_EQ(label->DrawRotation(*camera), eye.DrawnRotation());
        ASSERT_FALSE(trail->Points().empty());
        EXPECT_EQ(trail->Points().back().position, spark->DrawnPosition());

        ParticleVisuals visuals;
        std::vector<ParticleSprite> sprites;
        visuals.Build({system}, Time::TimeSinceStartup(), sprites);
        ASSERT_FALSE(sprites.empty());
        EXPECT_LT(Distance(sprites.front().position, spark->DrawnPosition()), 1e-5f);

        if (steps >= 1 && Time::StepFraction() < 0.75f) {
            ++midStep;
            EXPECT_GT(Distance(eye.DrawnPosition(), eye.Position()), 0.2f);
        }
    }
    EXPECT_GT(midStep, 20);
    // One sample a frame, each further along: no frame repeated a place.
    const auto& points = trail->Points();
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_GT(points[i].position.x, points[i - 1].position.x) << i;
}

}  // namespace
