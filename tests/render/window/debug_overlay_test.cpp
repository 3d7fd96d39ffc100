#include <gtest/gtest.h>

#include "engine/app/debug_overlay.h"
#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"

using namespace engine;

namespace {

// The overlay of the navigation test scene: its three colliders outlined, and its navigation
// mesh's edges over the floor.
TEST(DebugOverlayTest, OutlinesCollidersAndTheNavigationMesh) {
    RegisterEngineTypes();
    World world;
    // The shipped content also holds the game's assets, which this engine-only test cannot read.
    Content::Current().Load(VG_SOURCE_DIR "/content");
    ASSERT_NE(SceneManager::Current().LoadScene("S_NavTest"), nullptr);
    world.StepFrames(1);

    std::vector<DebugLine> lines = DebugOverlayLines(world);
    int solid = 0, nav = 0;
    for (const DebugLine& line : lines) {
        if (line.color == Color{0.3f, 1, 0.4f, 0.8f}) ++solid;
        if (line.color == Color{0.2f, 0.9f, 1, 1}) {
            ++nav;
            // Lifted just over the floor's top (y = 0), never below it.
            EXPECT_GE(line.from.y, 0.0f);
            EXPECT_LT(line.from.y, 0.5f);
        }
    }
    EXPECT_GE(solid, 2 * 36);  // two boxes of twelve triangles, and the pillar
    EXPECT_GT(nav, 8);
    EXPECT_EQ(solid + nav, static_cast<int>(lines.size()));
}

}  // namespace
