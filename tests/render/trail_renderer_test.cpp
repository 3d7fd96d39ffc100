#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/trail_renderer.h"

using namespace engine;

namespace {

class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = SceneObject::Create("Projectile");
        trail = object->AddComponent<TrailRenderer>();
        trail->SetTrailTime(0.25f);
        trail->SetMinVertexDistance(0.5f);
    }

    // One frame per call, moving by step first.
    void Fly(Vec3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            object->Translate(step);
            world.StepFrames(1);
        }
    }

    World world;
    SceneObject* object = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, SamplesMovementAndForgetsOldPoints) {
    Fly({0.2f, 0, 0}, 10);  // 2 m in 1/6 s
    // Samples at 0.2 and then every 0.6 m (three frames of 0.2 m reach the minimum distance).
    ASSERT_EQ(trail->Points().size(), 4u);
    EXPECT_NEAR(trail->Points().front().position.x, 0.2f, 1e-5f);
    EXPECT_NEAR(trail->Points().back().position.x, 2.0f, 1e-5f);

    trail->SetEmitting(false);
    Fly({0.2f, 0, 0}, 10);  // 1/6 s more: the points older than 0.25 s are gone
    ASSERT_EQ(trail->Points().size(), 2u);
    EXPECT_NEAR(trail->Points().front().position.x, 1.4f, 1e-5f);
    Fly({0.2f, 0, 0}, 12);
    EXPECT_TRUE(trail->Points().empty());
}

TEST_F(TrailRendererTest, ClearForgetsThePathSoARelaunchStartsFresh) {
    Fly({0, 0, 1}, 5);
    trail->Clear();
    object->SetPosition({10, 0, 0});
    world.StepFrames(1);
    ASSERT_EQ(trail->Points().size(), 1u);
    EXPECT_EQ(trail->Points().front().position, Vec3(10, 0, 0));
}

}  // namespace
