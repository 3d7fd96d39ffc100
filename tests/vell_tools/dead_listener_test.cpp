// Delegates bound to engine objects go quiet when the object is destroyed, in every list that
// holds them, while the list rules for living listeners stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "vell/tools/delegate.h"
#include "vell/tools/multicast.h"
#include "vell/tools/real_time_ticking.h"
#include "vell/tools/unique_callback_list.h"

namespace {

using vell::Bind;
using vell::Delegate;

std::vector<std::string> g_calls;

// Writes to the global list rather than to itself, so the record can still be read after the
// component is destroyed.
struct Hearing : engine::Component {
    std::string tag;
    void OnEvent() { g_calls.push_back(tag); }
};

// Reached through an interface that is not an engine object itself.
struct TickingComponent : engine::Component, vell::IRealTimeTicking {
    void Tick(float) override { g_calls.push_back("tick"); }
};

class DeadListenerTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }

    // Puts the component on a scene object of its own, so a test can end one listener through its
    // Owner without touching the others.
    Hearing* Make(const std::string& tag) {
        auto* h = engine::SceneObject::Create(tag)->AddComponent<Hearing>();
        h->tag = tag;
        return h;
    }

    engine::World world;
};

TEST_F(DeadListenerTest, MulticastSkipsAndDropsListenersWhoseObjectIsGone) {
    vell::Multicast<> event;
    Hearing* a = Make("a");
    Hearing* b = Make("b");
    event.Add(Bind<&Hearing::OnEvent>(a));
    event.Add(Bind<&Hearing::OnEvent>(b));
    event.Add(Bind<&Hearing::OnEvent>(a));  // twice: runs twice
    event.Raise();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a"}));

    world.DestroyImmediate(&a->Owner());
    g_calls.clear();
    event.Raise();
    // Both entries of a are gone after one raise, so the count falls from three to one.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b"}));
    EXPECT_EQ(event.Count(), 1u);
}

// The new listener may be given the freed address of the old one. If delegates were compared by
// address alone, removing the old one could then take out the new one.
TEST_F(DeadListenerTest, AnObjectAtADeadOnesAddressIsAnotherListener) {
    vell::Multicast<> event;
    Hearing* a = Make("a");
    const Delegate<> old = Bind<&Hearing::OnEvent>(a);
    event.Add(old);
    world.DestroyImmediate(&a->Owner());
    Hearing* c = Make("c");
    const Delegate<> fresh = Bind<&Hearing::OnEvent>(c);
    // Whether or not c took a's memory, removing the dead delegate never takes c out.
    event.Add(fresh);
    event.Remove(old);
    event.Raise();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c"}));
    EXPECT_FALSE(old.Alive());
    EXPECT_TRUE(fresh.Alive());
}

// Covers two indirect ways to name the object: a pointer to an interface that is not an engine
// type, and an owner passed beside a lambda that never uses it. Calling either delegate after the
// object's death does nothing, so each leaves exactly one mark.
TEST_F(DeadListenerTest, ADelegateThroughAnInterfaceOrWithAnOwnerTokenDiesWithItsObject) {
    auto* ticking = engine::SceneObject::Create("T")->AddComponent<TickingComponent>();
    Hearing* owner = Make("owner");
    const auto tick =
        Bind<&vell::IRealTimeTicking::Tick>(static_cast<vell::IRealTimeTicking*>(ticking));
    const Delegate<> token(owner, [] { g_calls.push_back("token"); });
    tick(0.1f);
    token();
    world.DestroyImmediate(&ticking->Owner());
    world.DestroyImmediate(&owner->Owner());
    tick(0.1f);
    token();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"tick", "token"}));
}

// The dead callback stops counting as soon as its object is gone, before any Invoke. Remove and
// Contains then answer false for it, as if it had never been added.
TEST_F(DeadListenerTest, UniqueListSkipsAndForgetsDeadCallbacks) {
    vell::UniqueCallbackList<> list;
    Hearing* a = Make("a");
    Hearing* b = Make("b");
    const Delegate<> onA = Bind<&Hearing::OnEvent>(a);
    EXPECT_TRUE(list.Add(onA));
    EXPECT_TRUE(list.Add(Bind<&Hearing::OnEvent>(b)));
    world.DestroyImmediate(&a->Owner());
    EXPECT_EQ(list.Count(), 1u);
    list.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(list.Remove(onA));
    EXPECT_FALSE(list.Contains(onA));
}

// The first callback destroys the second one's object in the middle of the raise. Whether a
// listener is alive must therefore be checked right before its own call, not once when the raise
// starts.
TEST_F(DeadListenerTest, AListenerDestroyedByAnEarlierOneInTheSameRaiseIsNotCalled) {
    vell::Multicast<> event;
    Hearing* victim = Make("victim");
    engine::World* w = &world;
    // Uses the world as its owner token and captures plain copies of the pointers, so it stays
    // callable after the victim is gone.
    event.Add(Delegate<>(&world, [w, victim] { w->DestroyImmediate(&victim->Owner()); }));
    event.Add(Bind<&Hearing::OnEvent>(victim));
    event.Raise();
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
