#include "vell/tools/orthographic_width.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "tests/vell_tools/test_support.h"

namespace {

class OrthographicWidthTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (engine::Camera*& camera : cameras) {
            camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(5);
        }
        holder = engine::SceneObject::Create("Fitter");
        holder->SetActive(false);
        fitter = holder->AddComponent<vell::OrthographicWidth>();
        fitter->targetCameras = {cameras[0], cameras[1]};
        fitter->orthographicWidth = 10;
    }
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    engine::World world;
    engine::Camera* cameras[2] = {};
    engine::SceneObject* holder = nullptr;
    vell::OrthographicWidth* fitter = nullptr;
};

TEST_F(OrthographicWidthTest, FitsTheWidthUntilABoundTakesOver) {
    struct Case {
        float min;
        float max;
        float size;  // on 1080 x 1920
    };
    const Case cases[] = {
        {-1, -1, 10.0f * 1920 / 1080}, {-1, 15, 15}, {20, -1, 20}, {20, 15, 20}, {0, 0, 17.7778f},
    };
    for (const Case& c : cases) {
        fitter->orthographicSizeMin = c.min;
        fitter->orthographicSizeMax = c.max;
        fitter->Apply(1080, 1920);
        for (engine::Camera* camera : cameras)
            EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-3f) << c.min << " " << c.max;
    }
}

TEST_F(OrthographicWidthTest, AppliesTheScreenWhenCreated) {
    engine::Screen::SetSize(1080, 1920);
    holder->SetActive(true);
    EXPECT_NEAR(cameras[1]->OrthographicSize(), 17.778f, 1e-3f);
}

TEST_F(OrthographicWidthTest, AScreenWithoutWidthKeepsTheSizesAndWarns) {
    vell::test::LogCapture log;
    fitter->Apply(0, 1920);
    EXPECT_FLOAT_EQ(cameras[0]->OrthographicSize(), 5.0f);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].severity, engine::Severity::Warning);
}

}  // namespace
