/*
 * Checks the order in which deferred destroys are carried out. A Destroyer asks for them during
 * its Update, each Noted component adds its owner's name to g_gone from OnDestroy, and the tests
 * compare that list with the order of asking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Shared by all worlds and tests here, so each run must clear it before it starts.
std::vector<std::string> g_gone;

struct Noted : Component {
    Ref<SceneObject> alsoDestroy;  // asked for from OnDestroy
    void OnDestroy() override {
        g_gone.push_back(Owner().Name());
        if (alsoDestroy) World::Current().Destroy(alsoDestroy.Get());
    }
};

struct Destroyer : Component {
    std::vector<Object*> targets;
    void Update() override {
        for (Object* t : targets) World::Current().Destroy(t);
        targets.clear();
        // Looked at straight after the requests: Destroy may only queue here, so no OnDestroy may
        // have run yet.
        destroyedAtOnce = !g_gone.empty();
    }
    bool destroyedAtOnce = false;
};

TEST(DestroyOrder, DeferredDestroysOfOneStepGoInTheOrderAskedFor) {
    struct Order {
        std::vector<std::string> asked;
    };
    for (const Order& order :
         {Order{{"A", "B", "C"}}, Order{{"C", "A", "B"}}, Order{{"B", "C", "A"}}}) {
        g_gone.clear();
        World world;
        auto* destroyer = SceneObject::Create("Destroyer")->AddComponent<Destroyer>();
        // Creation order is the same in each round, so an asked order of C, A, B cannot pass by
        // following it.
        for (const char* name : {"A", "B", "C"}) SceneObject::Create(name)->AddComponent<Noted>();
        world.StepFrames(1);
        for (const std::string& name : order.asked) {
            SceneObject* o = world.ActiveScene()->FindRoot(name);
            // C goes as a component, the others as whole objects: one queue for both.
            destroyer->targets.push_back(name == "C"
                                             ? static_cast<Object*>(o->GetComponent<Noted>())
                                             : static_cast<Object*>(o));
        }
        world.StepFrames(1);
        EXPECT_FALSE(destroyer->destroyedAtOnce);
        EXPECT_EQ(g_gone, order.asked);
    }
}

TEST(DestroyOrder, ADestroyAskedForByAnOnDestroyGoesAfterTheOthersInTheSameStep) {
    g_gone.clear();
    World world;
    auto* destroyer = SceneObject::Create("Destroyer")->AddComponent<Destroyer>();
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    SceneObject* late = SceneObject::Create("Late");
    a->AddComponent<Noted>()->alsoDestroy = late;
    b->AddComponent<Noted>();
    late->AddComponent<Noted>();
    world.StepFrames(1);
    destroyer->targets = {a, b};
    world.StepFrames(1);
    // Late is asked for while A is going and B still waits, yet it joins the end of the queue and
    // goes in the same step.
    EXPECT_EQ(g_gone, (std::vector<std::string>{"A", "B", "Late"}));
    EXPECT_EQ(world.ActiveScene()->FindRoot("Late"), nullptr);
}

}  // namespace
