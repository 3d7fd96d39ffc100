#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "tests/vell_tools/test_support.h"
#include "vell/tools/component_singleton.h"
#include "vell/tools/config_singleton.h"
#include "vell/tools/keep_across_scenes.h"
#include "vell/tools/persistent_component_singleton.h"
#include "vell/tools/singleton.h"

namespace fixtures {
// Namespaced on purpose: the asset is looked up by the simple name alone.
struct TestConfig : vell::ConfigSingleton<TestConfig> {};
}  // namespace fixtures

namespace {

using fixtures::TestConfig;
using vell::test::LogCapture;

struct Counter : vell::Singleton<Counter> {
    static inline int constructed = 0;
    Counter() { ++constructed; }
};

std::vector<std::string> g_hooks;

struct Service : vell::ComponentSingleton<Service> {
    void Init() override { g_hooks.push_back(Instance() == this ? "Init(registered)" : "Init"); }
    void OnEnable() override { g_hooks.push_back("OnEnable"); }
};

struct Keeper : vell::PersistentComponentSingleton<Keeper> {};

size_t KeptObjectsNamed(engine::World& world, const std::string& name) {
    size_t n = 0;
    if (engine::Scene* kept = world.KeptScene())
        for (auto& root : kept->Roots()) n += root->Name() == name;
    return n;
}

TEST(Singleton, FirstAccessMakesOneAndADirectlyMadeOneTakesOver) {
    engine::World world;
    Counter::constructed = 0;
    Counter* first = Counter::Instance();
    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(Counter::constructed, 1);

    auto older = std::make_unique<Counter>();
    auto newer = std::make_unique<Counter>();
    EXPECT_EQ(Counter::Instance(), newer.get());
    older.reset();  // must not clear the slot the newer one holds
    EXPECT_EQ(Counter::Instance(), newer.get());
    newer.reset();  // the slot empties instead of dangling
    Counter* remade = Counter::Instance();
    EXPECT_EQ(Counter::constructed, 4);
    EXPECT_EQ(Counter::Instance(), remade);
}

TEST(ComponentSingleton, RegistersBeforeItsOtherHooksAndNeverCreatesOne) {
    engine::World world;
    g_hooks.clear();
    EXPECT_EQ(Service::Instance(), nullptr);
    auto* service = engine::SceneObject::Create("S")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Init(registered)", "OnEnable"}));
}

TEST(ComponentSingleton, DestroyedInstanceReadsEmptyAndAnOlderOneLeavesTheNewer) {
    engine::World world;
    engine::SceneObject* olderObject = engine::SceneObject::Create("Older");
    olderObject->AddComponent<Service>();
    engine::SceneObject* newerObject = engine::SceneObject::Create("Newer");
    auto* newer = newerObject->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), newer);

    world.Destroy(olderObject);
    world.StepFrames(1);
    EXPECT_EQ(Service::Instance(), newer);
    world.Destroy(newerObject);
    world.StepFrames(1);
    EXPECT_EQ(Service::Instance(), nullptr);
}

TEST(PersistentComponentSingleton, MakesOneKeptObjectAndAnotherAfterItWasDestroyed) {
    engine::World world;
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(KeptObjectsNamed(world, "Keeper"), 1u);

    world.Destroy(&first->Owner());
    world.StepFrames(1);
    EXPECT_EQ(KeptObjectsNamed(world, "Keeper"), 0u);
    Keeper* second = Keeper::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(KeptObjectsNamed(world, "Keeper"), 1u);
}

TEST(PersistentComponentSingleton, OnePlacedInASceneOutlivesTheScene) {
    engine::World world;
    engine::Scene* level = world.CreateScene("Level");
    auto* keeper = engine::SceneObject::Create("Placed", level)->AddComponent<Keeper>();
    world.DestroyScene(level);
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(keeper->Owner().GetScene(), world.KeptScene());
}

TEST(KeepAcrossScenes, ItsObjectOutlivesTheScene) {
    engine::World world;
    engine::Scene* level = world.CreateScene("Level");
    engine::SceneObject* kept = engine::SceneObject::Create("Kept", level);
    kept->AddComponent<vell::KeepAcrossScenes>();
    engine::Ref<engine::SceneObject> handle(kept);
    world.DestroyScene(level);
    EXPECT_TRUE(handle);
    EXPECT_EQ(kept->GetScene(), world.KeptScene());
}

TEST(ConfigSingleton, MissingAssetLogsOnEveryAccessUntilItShips) {
    engine::World world;
    LogCapture log;
    EXPECT_EQ(TestConfig::Instance(), nullptr);
    EXPECT_EQ(TestConfig::Instance(), nullptr);
    const std::string missing = "[TestConfig] A required asset is missing in the Resources folder";
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{missing, missing}));
    EXPECT_EQ(log.Lines()[0].severity, engine::Severity::Error);

    log.Clear();
    engine::Content::Current().Add("TestConfig", "TestConfig", std::make_unique<TestConfig>());
    TestConfig* config = TestConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Name(), "TestConfig");
    EXPECT_EQ(TestConfig::Instance(), config);
    EXPECT_TRUE(log.Lines().empty());

    // The held asset replaced: the next access finds the new one instead of the destroyed one.
    auto* replacement =
        engine::Content::Current().Add("TestConfig", "TestConfig", std::make_unique<TestConfig>());
    EXPECT_EQ(TestConfig::Instance(), replacement);
}

TEST(Singletons, AWorldThatEndedLeavesEverySlotEmpty) {
    {
        engine::World first;
        Counter::Instance();
        engine::SceneObject::Create("S")->AddComponent<Service>();
        engine::Content::Current().Add("TestConfig", "TestConfig", std::make_unique<TestConfig>());
        ASSERT_NE(TestConfig::Instance(), nullptr);
    }
    engine::World second;
    LogCapture log;
    Counter::constructed = 0;
    Counter::Instance();
    EXPECT_EQ(Counter::constructed, 1);
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(TestConfig::Instance(), nullptr);
}

}  // namespace
