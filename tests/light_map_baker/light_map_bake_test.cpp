#include <gtest/gtest.h>

#include <string>

#include "tools/light_map_baker/light_map_bake.h"

namespace {

using nlohmann::json;

// A level whose light map covers 20 x 20 m around (10, 0, 0) in 20 texels, with a red torch
// over (15, 5) and a white one under a turned parent.
json Level(float size = 20, const std::string& map = "LM_Test") {
    return json::parse(R"({"objects": [
      {"name": "Floor", "position": [10, 0, 0], "components": [
        {"type": "LightProxyVolume", "_size": )" +
                       std::to_string(size) + R"(,
         "_lightMap": ")" +
                       map + R"(", "_resolution": 20}]},
      {"name": "Torch", "position": [15, 1, 5], "components": [
        {"type": "Light", "_color": [1, 0, 0, 1], "_intensity": 2, "_range": 4},
        {"type": "SphereCollider"}, {"type": "LightVolume"}]},
      {"name": "Gate", "position": [4, 0, -4], "rotation": [0, 90, 0], "children": [
        {"name": "Lamp", "position": [0, 1, 2], "components": [
          {"type": "Light", "_range": 3}, {"type": "LightVolume"}]}]},
      {"name": "Sun", "components": [{"type": "Light", "_type": "Directional"}]}
    ]})");
}

std::array<int, 3> Texel(const std::vector<uint8_t>& rgba, int column, int row) {
    const uint8_t* p = &rgba[(static_cast<size_t>(row) * 20 + column) * 4];
    return {p[0], p[1], p[2]};
}

TEST(LightMapBake, TheGroundUnderEachVolumeTakesItsLightAndTheRestStaysMidGrey) {
    std::vector<tools::BakeJob> jobs = tools::ReadBakeJobs(Level());
    ASSERT_EQ(jobs.size(), 1u);
    const tools::BakeJob& job = jobs[0];
    EXPECT_EQ(job.lightMap, "LM_Test");
    EXPECT_FLOAT_EQ(job.centerX, 10);
    // The two volumes' lights only: the sun is no volume.
    ASSERT_EQ(job.lights.size(), 2u);
    // The lamp, 2 m ahead of a gate turned to face +x.
    EXPECT_NEAR(job.lights[1].position.x, 6, 1e-4f);
    EXPECT_NEAR(job.lights[1].position.z, -4, 1e-4f);

    const std::vector<uint8_t> rgba = tools::Bake(job);
    ASSERT_EQ(rgba.size(), 20u * 20 * 4);
    // (15, 5) is at u = v = 0.75: column and row 15, the rows running from the smallest z.
    auto red = Texel(rgba, 15, 15);
    EXPECT_GT(red[0], 170);
    EXPECT_NEAR(red[1], 128, 1);
    EXPECT_NEAR(red[2], 128, 1);
    // (6, -4): u = 0.3, v = 0.3, a white glow.
    auto white = Texel(rgba, 6, 6);
    EXPECT_GT(white[0], 140);
    EXPECT_EQ(white[0], white[1]);
    // A far corner keeps the level's own light.
    auto corner = Texel(rgba, 0, 19);
    EXPECT_EQ(corner, (std::array<int, 3>{128, 128, 128}));
}

TEST(LightMapBake, VolumesThatCannotMakeAMapAreRefusedByName) {
    struct Case {
        json level;
        const char* says;
    };
    const Case cases[] = {
        {Level(0), "/Floor: LightProxyVolume covers a size of 0"},
        {Level(-5), "/Floor: LightProxyVolume covers a size of -5"},
        {Level(20, "../LM_Out"), "no plain texture name"},
    };
    for (const Case& c : cases) {
        try {
            tools::ReadBakeJobs(c.level);
            ADD_FAILURE() << c.says;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A level with no light map volume, or one switched off, has nothing to bake.
    json off = Level();
    off["objects"][0]["components"][0]["_enabled"] = false;
    EXPECT_TRUE(tools::ReadBakeJobs(off).empty());
    EXPECT_TRUE(tools::ReadBakeJobs(json::parse(R"({"objects": []})")).empty());
}

}  // namespace
