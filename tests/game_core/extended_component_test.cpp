/*
 * These tests check how a component hands out copies of a template and what becomes of the copies
 * when a stage loads or their owner is destroyed. Spawner plays the owner and Effect the thing
 * copied. Get returns an inactive copy, the caller activates it, and being active is what marks it
 * as taken. The stage events reach the copies through the global event bus, so the tests raise
 * them without loading a stage.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"
#include "game/core/events/run_events.h"
#include "game/core/extended_component.h"
#include "game/core/game_events.h"

namespace game {
namespace {

struct Spawner : ExtendedComponent {
    template <class V>
    void Visit(V&) {}
};
struct Effect : engine::Component {
    template <class V>
    void Visit(V&) {}
};

class ExtendedComponentTest : public ::testing::Test {
protected:
    // The world is a member and so exists before this body runs. The scene made here is the one
    // the copies are expected to appear in.
    ExtendedComponentTest() {
        engine::TypeRegistry::Get().Register<Spawner>("Spawner");
        engine::TypeRegistry::Get().Register<Effect>("Effect");
        world.CreateScene("S_Stage");
        spawner = engine::SceneObject::Create("Skill")->AddComponent<Spawner>();
    }

    // Templates live dormant, as content keeps them.
    Effect& Prefab(const char* name) {
        return *engine::SceneObject::Create(name, world.DormantScene())->AddComponent<Effect>();
    }

    engine::World world;
    Spawner* spawner = nullptr;
};

TEST_F(ExtendedComponentTest, ReusesOnlyIdleCopiesOfTheSameTemplate) {
    Effect& spark = Prefab("Spark");
    Effect& smoke = Prefab("Smoke");  // the same class, another template

    // A copy is wanted, never the template itself, which has to stay dormant for later copies.
    Effect* first = spawner->Get(spark);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, &spark);
    EXPECT_FALSE(first->Owner().ActiveSelf());  // the caller places and activates it
    EXPECT_EQ(first->Owner().GetScene(), world.ActiveScene());
    EXPECT_EQ(spawner->Get(spark), first);  // idle, so handed out again

    // Activating takes the copy out of reuse, so the next request for a spark has to make another.
    first->Owner().SetActive(true);
    Effect* second = spawner->Get(spark);
    EXPECT_NE(second, first);
    // The second spark is still inactive here and of the right class, yet it must not be handed
    // out for smoke: reuse goes by template, not by type. Two sparks and one smoke make the three
    // instances counted below.
    Effect* other = spawner->Get(smoke);
    EXPECT_NE(other, second);
    EXPECT_EQ(other->Owner().Name(), "Smoke");
    EXPECT_EQ(spawner->InstanceCount(), 3u);
}

TEST_F(ExtendedComponentTest, CopiesWaitUnderTheOwnerWhileAStageLoads) {
    Effect* copy = spawner->Get(Prefab("Spark"));
    copy->Owner().SetActive(true);

    // The active copy is switched off and moved under its owner for as long as the load lasts.
    GameEvents::Raise(StageLoadingEvent(nullptr));
    EXPECT_EQ(copy->Owner().Parent(), &spawner->Owner());
    EXPECT_FALSE(copy->Owner().ActiveSelf());

    // Once the stage is there the copy is a root object again.
    GameEvents::Raise(StageLoadedEvent(nullptr));
    EXPECT_EQ(copy->Owner().Parent(), nullptr);
}

TEST_F(ExtendedComponentTest, DestroyingTheOwnerDestroysItsCopies) {
    // A Ref turns false once its object is gone, where a plain pointer would be left dangling and
    // could not be tested.
    engine::Ref<Effect> copy = spawner->Get(Prefab("Spark"));
    world.Destroy(&spawner->Owner());
    // Gives the destruction a frame to take effect before the check.
    world.StepFrames(1);
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace game
