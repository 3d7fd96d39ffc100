/*
 * Checks which scene takes over when the active one is destroyed, and that objects created without
 * naming a scene then land there.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct Wakes : Component {
    bool awoken = false;
    void Awake() override { awoken = true; }
};

TEST(ActiveScene, DestroyingTheActiveScenePassesOnToARunningSceneOnly) {
    World world;
    Scene* level = world.CreateScene("Level");
    Scene* loading = world.CreateScene("Loading", false);  // still being built
    Scene* menu = world.CreateScene("Menu");
    ASSERT_EQ(world.ActiveScene(), level);
    world.DestroyScene(level);
    // Loading was created before Menu, so simply taking the next scene would fail here. The change
    // shows without stepping a frame.
    EXPECT_EQ(world.ActiveScene(), menu);
    // New objects go to the active scene and wake at once.
    auto* c = SceneObject::Create("Spawned")->AddComponent<Wakes>();
    EXPECT_TRUE(c->awoken);
    EXPECT_EQ(c->Owner().OwningScene(), menu);
    EXPECT_TRUE(loading->Roots().empty());
}

}  // namespace
