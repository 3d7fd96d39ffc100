/*
 * Checks that a component may destroy its own object at once from inside a callback, while the
 * engine is still in the middle of calling it.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct GoesAtOnceOnAwake : Component {
    void Awake() override { World::Current().DestroyImmediate(&Owner()); }
};

TEST(ImmediateDestroy, AnObjectDestroyedAtOnceFromAwakeIsNotTouchedAgain) {
    World world;
    Ref<SceneObject> object(SceneObject::Create("A"));
    // Made inactive so that AddComponent does not run Awake; the later SetActive(true) does, and
    // the object is gone before that call returns.
    object->SetActive(false);
    object->AddComponent<GoesAtOnceOnAwake>();
    object->SetActive(true);
    EXPECT_FALSE(object);
    world.StepFrames(1);
    EXPECT_EQ(world.LiveComponents(), 0u);
}

struct GoesAtOnceOnDestroy : Component {
    void OnDestroy() override { World::Current().DestroyImmediate(&Owner()); }
};

TEST(ImmediateDestroy, AComponentWhoseOnDestroyTakesItsObjectIsNotTouchedAgain) {
    World world;
    Ref<SceneObject> object(SceneObject::Create("A"));
    auto* c = object->AddComponent<GoesAtOnceOnDestroy>();
    world.Destroy(c);
    world.StepFrames(1);
    EXPECT_FALSE(object);
}

}  // namespace
