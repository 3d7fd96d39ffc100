/*
 * Checks that a light proxy volume publishes its map, an on/off flag and a scale-and-offset vector
 * as global shader values, and that they go back to neutral when the volume goes. Each test builds
 * a floor object from JSON through the content reader, runs one frame and reads the globals back
 * through static calls. The floor is destroyed inside the test, since the globals are not reached
 * through the world.
 */
#include <gtest/gtest.h>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/shader.h"
#include "game/core/register_game_types.h"
#include "game/presentation/light_proxy_volume.h"
#include "tests/nav/log_capture.h"

namespace game::test {
namespace {

using engine::Shader;
using engine::Vec4;

class LightMapVolume : public ::testing::Test {
protected:
    LightMapVolume() {
        engine::RegisterEngineTypes();
        RegisterGameTypes();
    }
    // A floor at (x, 0, z) whose light map volume has the given fields.
    engine::SceneObject* Floor(float x, float z, engine::Json fields) {
        fields["type"] = "LightProxyVolume";
        engine::Scene* scene = world.CreateScene("S_Lit", false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        // The reader reads the fields from the text later: it must live until then.
        const engine::Json json = {
            {"name", "Floor"}, {"position", {x, 0, z}}, {"components", {fields}}};
        engine::SceneObject* floor = reader.Create(json, scene);
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
        world.StepFrames(1);
        return floor;
    }
    static void ExpectVector(Vec4 actual, Vec4 expected) {
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << i;
    }
    engine::World world;
};

TEST_F(LightMapVolume, HandsItsMapToEveryShaderWhileItExists) {
    engine::SceneObject* floor = Floor(10, -20, {{"_size", 40}, {"_lightMap", "LM_Test"}});
    EXPECT_EQ(Shader::GetGlobalFloat(LightProxyVolume::LIGHT_MAP_ENABLED), 1);
    EXPECT_EQ(Shader::GetGlobalTexture(LightProxyVolume::LIGHT_MAP_TEX), "LM_Test");
    // World (10, -20) reads the map's middle, (30, 0) its far corner.
    const Vec4 st = Shader::GetGlobalVector(LightProxyVolume::LIGHT_MAP_TEX_ST);
    // With size 40 the scale is 1/40 = 0.025. The offset puts the floor's centre at 0.5: 0.5 -
    // 10/40 = 0.25 for x and 0.5 + 20/40 = 1.0 for z.
    ExpectVector(st, {0.025f, 0.025f, 0.25f, 1.0f});
    EXPECT_FLOAT_EQ(10 * st.x + st.z, 0.5f);
    EXPECT_FLOAT_EQ(0 * st.y + st.w, 1.0f);
    world.DestroyImmediate(floor);
    EXPECT_EQ(Shader::GetGlobalFloat(LightProxyVolume::LIGHT_MAP_ENABLED), 0);
    EXPECT_EQ(Shader::GetGlobalTexture(LightProxyVolume::LIGHT_MAP_TEX), "");
    // Scale one and offset zero: coordinates pass through unchanged.
    ExpectVector(Shader::GetGlobalVector(LightProxyVolume::LIGHT_MAP_TEX_ST), {1, 1, 0, 0});
}

TEST_F(LightMapVolume, ASizeOfNothingLeavesTheMapOffAndSaysSo) {
    // The scale is one over the size, so zero has no scale and a negative size would mirror the
    // map.
    for (float size : {0.0f, -3.0f}) {
        // Made before the floor, because the error is expected while the floor is created or
        // started.
        LogCapture log;
        engine::SceneObject* floor = Floor(0, 0, {{"_size", size}, {"_lightMap", "LM_Test"}});
        EXPECT_EQ(Shader::GetGlobalFloat(LightProxyVolume::LIGHT_MAP_ENABLED), 0) << size;
        EXPECT_EQ(Shader::GetGlobalTexture(LightProxyVolume::LIGHT_MAP_TEX), "") << size;
        EXPECT_TRUE(log.Contains(engine::Severity::Error, "light map stays off")) << size;
        world.DestroyImmediate(floor);
    }
}

}  // namespace
}  // namespace game::test
