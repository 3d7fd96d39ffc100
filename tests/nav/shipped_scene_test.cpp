#include <gtest/gtest.h>

#include "engine/assets/content.h"
#include "engine/core/world.h"
#include "engine/nav/nav_path.h"
#include "engine/nav/navigation.h"
#include "engine/nav/register_nav_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/scene/scene_manager.h"

using namespace engine;

namespace {

TEST(ShippedNavScene, GetsItsNavmeshWhenItLoads) {
    RegisterPhysicsTypes();
    RegisterNavTypes();
    World world;
    // The game's own tables are not registered here; only the scene matters.
    Content::Current().Load(std::filesystem::path(VG_SOURCE_DIR) / "content");
    EXPECT_FALSE(Navigation::HasMesh());
    ASSERT_NE(SceneManager::Current().LoadScene("S_NavTest"), nullptr);
    ASSERT_TRUE(Navigation::HasMesh());

    NavPath path;
    ASSERT_TRUE(Navigation::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_GT(path.corners.size(), 2u);  // around the wall, not through it
}

}  // namespace
