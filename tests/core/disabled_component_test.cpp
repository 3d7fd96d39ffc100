/*
 * Checks which callbacks a component gets when it starts out disabled. Calls writes the name of
 * each callback to a log owned by the test, so whole sequences can be compared, including the
 * calls that must not come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct Calls : Component {
    std::vector<std::string>* log = nullptr;
    void Awake() override { log->push_back("Awake"); }
    void OnEnable() override { log->push_back("OnEnable"); }
    void Start() override { log->push_back("Start"); }
    void Update() override { log->push_back("Update"); }
    void OnDisable() override { log->push_back("OnDisable"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }
};

// Made disabled, as content with "enabled": false makes it, then attached to a live object.
Calls* AttachDisabled(SceneObject* o, std::vector<std::string>* log) {
    auto c = std::make_unique<Calls>();
    // Must be set before Attach, which runs Awake at once on an active object and would push to a
    // null log.
    c->log = log;
    c->SetEnabled(false);
    return static_cast<Calls*>(o->Attach(std::move(c)));
}

TEST(DisabledComponent, WakesWithItsActiveObjectButIsNotEnabled) {
    std::vector<std::string> log;  // outlives the world and its last calls
    World world;
    SceneObject* o = SceneObject::Create("A");
    Calls* c = AttachDisabled(o, &log);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake"}));
    world.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake"}));
    c->SetEnabled(true);
    world.StepFrames(1);
    // Start is held back until the component is enabled, then comes after OnEnable and before the
    // first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update"}));
}

TEST(DisabledComponent, ThatWokeIsToldItIsDestroyed) {
    std::vector<std::string> log;  // outlives the world and its last calls
    World world;
    SceneObject* o = SceneObject::Create("A");
    AttachDisabled(o, &log);
    world.Destroy(o);
    world.StepFrames(1);
    // There is no OnDisable because OnEnable never ran; OnDestroy answers to Awake alone.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnDestroy"}));
}

TEST(DisabledComponent, OnAnInactiveObjectWaitsForItsObject) {
    std::vector<std::string> log;  // outlives the world and its last calls
    World world;
    SceneObject* o = SceneObject::Create("A");
    o->SetActive(false);
    AttachDisabled(o, &log);
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    // Awake waits for the object to be active, not for the component to be enabled, and runs
    // inside SetActive without a step.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake"}));
}

}  // namespace
