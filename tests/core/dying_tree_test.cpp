/*
 * Checks that an object already due to be destroyed cannot escape by being moved elsewhere. Each
 * test takes one out of its dying parent or scene, steps a frame, and then expects an empty
 * handle, one OnDestroy and no live components.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct Counter : Component {
    // Points at a counter in the test, which can still be read once the component is gone; it must
    // be set before OnDestroy runs.
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
};

TEST(DyingTree, AChildTakenOffADyingParentStillGoes) {
    World world;
    int destroyed = 0;
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child");
    child->SetParent(parent);
    child->AddComponent<Counter>()->destroyed = &destroyed;
    Ref<SceneObject> handle(child);
    world.Destroy(parent);
    child->SetParent(nullptr);  // too late: it stopped receiving updates with its parent
    world.StepFrames(1);
    EXPECT_FALSE(handle);
    // Exactly one: being destroyed both on its own and through its parent would count two.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(world.LiveComponents(), 0u);
}

// Keeps another root of its scene across scenes while its scene is being destroyed.
struct Rescuer : Component {
    Ref<SceneObject> other;
    void OnDestroy() override { World::Current().KeepAcrossScenes(other.Get()); }
};

TEST(DyingTree, ARootMovedOutOfASceneBeingDestroyedStillGoes) {
    World world;
    int destroyed = 0;
    Scene* level = world.CreateScene("Level");
    SceneObject* first = SceneObject::Create("First", level);
    first->AddComponent<Counter>()->destroyed = &destroyed;
    SceneObject::Create("Second", level)->AddComponent<Rescuer>()->other = first;
    Ref<SceneObject> handle(first);
    world.DestroyScene(level);
    world.StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(world.LiveComponents(), 0u);
}

}  // namespace
