/*
 * Drives a World frame by frame and compares the callback names that Recorder components append to
 * the shared g_calls log. The Lifecycle fixture owns the world and empties the log before each
 * test, and tests clear it between phases so that a comparison sees only the latest one. Objects
 * are made by static calls that land in the current world, so a World has to exist first. The last
 * two tests use a probe component instead, which notes on which fixed step, and in which phase,
 * its Start ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// Outlives every test's world, so entries left by an earlier test stay here until SetUp drops
// them.
std::vector<std::string> g_calls;

// The tag prefixes each entry, so a test can tell its own recorder ("r") from one made by another
// component ("s", "late").
struct Recorder : Component {
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".Fixed"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

struct Spawner : Component {
    Ref<Recorder> spawned;
    void Update() override {
        // The handle doubles as the once-only guard: without it each Update would add another
        // recorder and its callbacks to the log.
        if (spawned) return;
        auto* o = SceneObject::Create("Spawned");
        spawned = o->AddComponent<Recorder>("s");
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    World world;
};

TEST_F(Lifecycle, OrderAcrossCreationEnableStartAndDestroy) {
    SceneObject* o = SceneObject::Create("A");
    auto* r = o->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any step; Start has to wait for one.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    world.StepFrames(1);  // 1/60 s: no fixed step yet
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.Update"}));
    g_calls.clear();
    // A fixed step is longer than one frame and no longer than two, so the second frame is the
    // first to run FixedUpdate. Start ran on the first frame and does not repeat.
    world.StepFrames(1);  // 2/60 s: one fixed step due
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Fixed", "r.Update"}));
    g_calls.clear();
    // Toggling calls back at once, with no step between, and Awake is not repeated.
    r->SetEnabled(false);
    r->SetEnabled(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
    g_calls.clear();
    world.Destroy(o);
    world.StepFrames(1);
    // A destroyed object stops receiving updates at once; it goes at the end of the step.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    SceneObject* parent = SceneObject::Create("P");
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("C");
    // The child must hang from the inactive parent before it gets its component; on an active
    // root, Awake would run inside AddComponent.
    child->SetParent(parent);
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    // The child's own flag stays set; only the parent's turns it off in the hierarchy.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Activation wakes the waiting component within this call, not on the next step.
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(Lifecycle, HandleReadsNullAfterDestroyAtEndOfStep) {
    SceneObject* o = SceneObject::Create("A");
    Ref<SceneObject> handle(o);
    Ref<Recorder> comp(o->AddComponent<Recorder>());
    world.Destroy(o);
    EXPECT_TRUE(handle);  // deferred to the end of the step
    EXPECT_TRUE(o->IsDestroying());
    world.StepFrames(1);
    EXPECT_FALSE(handle);
    // A component's handle goes null along with the object that holds it.
    EXPECT_FALSE(comp);
    EXPECT_TRUE(handle.IsDangling());
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledSeconds) {
    Ref<SceneObject> handle(SceneObject::Create("A"));
    // At 60 frames a second, 0.5 s is 30 frames. The checks sit after 29 frames (0.483 s) and 31
    // (0.517 s), so rounding around the 30th cannot decide the result.
    world.Destroy(handle.Get(), 0.5f);
    world.StepFrames(29);
    EXPECT_TRUE(handle);
    world.StepFrames(2);
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, ObjectSpawnedDuringUpdateActsOnNextStep) {
    SceneObject::Create("Spawner")->AddComponent<Spawner>();
    world.StepFrames(1);
    // The spawner's Update makes the object, which wakes on the spot, but its Start and Update are
    // left for the next step.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    g_calls.clear();
    world.StepFrames(1);
    // The second frame has a fixed step due, and Start still comes before the first FixedUpdate.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Start", "s.Fixed", "s.Update"}));
}

TEST_F(Lifecycle, KeptObjectsSurviveTheirSceneAndLookupsWalkTheTree) {
    Scene* level = world.CreateScene("Level");
    // Objects created without naming a scene go to the active one, which is why "Gone" dies with
    // the level.
    world.SetActiveScene(level);
    SceneObject* keep = SceneObject::Create("Keep");
    SceneObject* child = SceneObject::Create("Child");
    child->SetParent(keep);
    auto* deep = child->AddComponent<Recorder>();
    world.KeepAcrossScenes(child);  // the whole tree goes along
    Ref<SceneObject> gone(SceneObject::Create("Gone"));
    world.DestroyScene(level);
    // No step is needed: destroying a scene takes its objects at once, unlike World::Destroy on a
    // single object.
    EXPECT_FALSE(gone);
    EXPECT_EQ(keep->GetScene(), world.PersistentScene());
    // The same component is still there, not a copy. The lookups down and up the tree include the
    // object they start from, while GetComponent below looks at that object alone.
    EXPECT_EQ(keep->GetComponentInChildren<Recorder>(), deep);
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), deep);
    EXPECT_EQ(keep->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(child->Path(), "Keep/Child");
    EXPECT_EQ(keep->Find("Child"), child);
}

}  // namespace

namespace {

// Moves its own root out of the scene during Awake, so the scene's roots change while StartScene
// is going through them.
struct Leaver : engine::Component {
    void Awake() override { engine::World::Current().KeepAcrossScenes(&Owner()); }
};

TEST_F(Lifecycle, RootThatLeavesItsSceneWhileWakingDoesNotHideTheNext) {
    Scene* loading = world.CreateScene("Loading", false);
    SceneObject::Create("Leaves", loading)->AddComponent<Leaver>();
    SceneObject::Create("Next", loading)->AddComponent<Recorder>();
    world.StartScene(loading);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

}  // namespace

namespace {

// Hangs a new object from its owner while the owner is being destroyed, so the destruction has to
// take in a child that was not there when it began.
struct LeavesAChild : engine::Component {
    void OnDestroy() override {
        SceneObject* child = SceneObject::Create("Late");
        child->AddComponent<Recorder>("late");
        child->SetParent(&Owner());
    }
};

TEST_F(Lifecycle, AChildAddedToADyingObjectGoesWithIt) {
    SceneObject* o = SceneObject::Create("Dying");
    o->AddComponent<LeavesAChild>();
    world.Destroy(o);
    // The second step gives a child wrongly left alive the chance to show a Start or an Update in
    // the log.
    world.StepFrames(2);
    // The late child woke up while still a root, then went with its new parent, unstarted.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.OnDisable",
                                                 "late.OnDestroy"}));
    EXPECT_EQ(world.LiveComponents(), 0u);
}

}  // namespace

namespace {

// Where and when Start ran.
struct StartProbe : Component {
    uint64_t step = 0;
    bool inFixedStep = false;
    bool started = false;
    void Start() override {
        started = true;
        step = Time::FixedStepCount();
        inFixedStep = Time::InFixedStep();
    }
};

// Makes a probe on its second fixed step, and pauses the game there when asked to.
struct FixedSpawner : Component {
    bool pause = false;
    int steps = 0;
    Ref<StartProbe> probe;
    void FixedUpdate() override {
        // Counts first, so the test passes on exactly the second fixed step and only one probe is
        // made.
        if (++steps != 2) return;
        probe = SceneObject::Create("Probe")->AddComponent<StartProbe>();
        // With a time scale of 0 no further fixed step comes due, so the probe cannot get its
        // Start from one.
        if (pause) Time::SetTimeScale(0);
    }
};

}  // namespace

TEST(FixedBornStart, WhatAFixedStepMakesStartsOnTheNextFixedStepAtAnyFrameRate) {
    for (int rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        // A new world for each rate begins the fixed step count again, so the same step number can
        // be expected every time.
        World world;
        world.TimeValues().targetFrameRate = rate;
        auto* spawner = SceneObject::Create("Spawner")->AddComponent<FixedSpawner>();
        // About 0.2 s at each rate: 6 frames at 30, 12 at 60, 28 at 144. At 30 one frame can hold
        // several fixed steps, at 144 frames pass without any, and the probe must start on the
        // same step regardless.
        world.StepFrames(rate / 5);
        ASSERT_TRUE(spawner->probe);
        EXPECT_TRUE(spawner->probe->started);
        // Made during step 2, started at step 3.
        EXPECT_EQ(spawner->probe->step, 3u);
        EXPECT_TRUE(spawner->probe->inFixedStep);
    }
}

TEST(FixedBornStart, APausedGameStartsItOnTheNextFrame) {
    World world;
    auto* spawner = SceneObject::Create("Spawner")->AddComponent<FixedSpawner>();
    spawner->pause = true;
    world.StepFrames(10);
    ASSERT_TRUE(spawner->probe);
    EXPECT_TRUE(spawner->probe->started);
    // The count stands still at 2 while paused, so Start came from the frame phase.
    EXPECT_EQ(spawner->probe->step, 2u);
    EXPECT_FALSE(spawner->probe->inFixedStep);
}
