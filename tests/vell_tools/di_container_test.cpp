/*
 * Pins how the static container finds an instance by type and id, what it throws when there is
 * none, and how long it keeps what was bound. Bindings outlast a single test, so the fixture
 * clears them before and after each one.
 */
#include "vell/tools/di_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace ditest {

struct Service {
    virtual ~Service() = default;
    int value = 0;
};
struct LocalService : Service {};
struct Spawner : engine::Component {};

}  // namespace ditest

namespace {

using vell::DiContainer;

class DiContainerTest : public ::testing::Test {
protected:
    void SetUp() override { DiContainer::ResetForTests(); }
    void TearDown() override { DiContainer::ResetForTests(); }

    // Takes a plain function pointer, so the lambdas passed in cannot capture. Only out_of_range
    // is caught; another exception type escapes and fails the test.
    static std::string ErrorOf(void (*ask)()) {
        try {
            ask();
        } catch (const std::out_of_range& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(DiContainerTest, InstancesAreFoundByTheTypeTheCallerNamedAndTheirId) {
    auto first = std::make_shared<ditest::LocalService>();
    auto second = std::make_shared<ditest::LocalService>();
    auto named = std::make_shared<ditest::LocalService>();
    DiContainer::BindInstance<ditest::Service>(first);
    DiContainer::BindInstance<ditest::Service>(second);  // replaces the first
    DiContainer::BindInstance<ditest::Service>(named, "backup");
    EXPECT_EQ(DiContainer::GetInstance<ditest::Service>(), second.get());
    EXPECT_EQ(DiContainer::GetInstance<ditest::Service>("backup"), named.get());

    // Keyed by the named type, not the instance's own.
    EXPECT_EQ(ErrorOf([] { DiContainer::GetInstance<ditest::LocalService>(); }),
              "[DiContainer] No instance with type ditest::LocalService!");
    // Once something is bound under the type, the message for a miss names the id as well; for an
    // unknown type it names the type alone.
    EXPECT_EQ(ErrorOf([] { DiContainer::GetInstance<ditest::Service>("spare"); }),
              "[DiContainer] No instance with type ditest::Service and id \"spare\"!");

    // Unbinding takes out what is under the id, whatever instance is passed.
    DiContainer::UnbindInstance<ditest::Service>(first);
    // The type is still known through "backup", so the message shows the id, here the empty
    // default.
    EXPECT_EQ(ErrorOf([] { DiContainer::GetInstance<ditest::Service>(); }),
              "[DiContainer] No instance with type ditest::Service and id \"\"!");
    EXPECT_EQ(DiContainer::GetInstance<ditest::Service>("backup"), named.get());
}

TEST_F(DiContainerTest, SharedInstancesLiveOnWhileEngineObjectsAreHeldWeakly) {
    engine::World world;
    engine::SceneObject* object = engine::SceneObject::Create("Spawner");
    auto* spawner = object->AddComponent<ditest::Spawner>();
    DiContainer::BindInstance(spawner);
    {
        // The test's own pointer ends with this block. Reading 7 afterwards shows that the
        // container shares ownership.
        auto service = std::make_shared<ditest::Service>();
        service->value = 7;
        DiContainer::BindInstance(service);
    }
    EXPECT_EQ(DiContainer::GetInstance<ditest::Service>()->value, 7);
    EXPECT_EQ(DiContainer::GetInstance<ditest::Spawner>(), spawner);
    world.DestroyImmediate(object);
    // A destroyed engine object gives null and not an exception, so the binding itself is still
    // there; callers of such types have to check the result.
    EXPECT_EQ(DiContainer::GetInstance<ditest::Spawner>(), nullptr);
}

}  // namespace
