/*
 * Checks when trigger colliders report enter and exit, and to whom. The fixture builds one trigger
 * box and, on request, a kinematic sphere, each with an event log on its object. A test then
 * moves, disables, destroys or relayers colliders, steps the world and compares the logs.
 * Notifications belong to fixed steps, so a change is followed by StepFrames before the logs are
 * read.
 */
#include <functional>

#include "engine/physics/physics_settings.h"
#include "engine/time/time.h"
#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

// Notes whether every notification arrived inside a fixed step.
struct StepWitness : Component, PhysicsListener {
    // Once set it stays set, so a single notification outside a fixed step still shows at the end
    // of the test.
    bool outside = false;
    void OnTriggerEnter(Collider&) override { outside |= !Time::InFixedStep(); }
    void OnTriggerExit(Collider&) override { outside |= !Time::InFixedStep(); }
};

// Destroys whatever enters, at once.
struct Shredder : Component, PhysicsListener {
    void OnTriggerEnter(Collider& other) override {
        World::Current().DestroyImmediate(other.OwnerPtr());
    }
};

// A static trigger box "Zone" around the origin and a kinematic sphere "Probe" that can be moved.
class Triggers : public PhysicsTest {
protected:
    void SetUp() override {
        zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
        zone->SetTrigger(true);
        zoneLog = zone->Owner().AddComponent<ContactLog>();
    }
    SphereCollider* MakeProbe(Vec3 at) {
        SceneObject* o = Object("Probe", at);
        o->AddComponent<Rigidbody>()->SetKinematic(true);
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->SetRadius(0.25f);
        // A second call points this at the newer probe; the older one keeps its log, but the
        // fixture no longer reaches it.
        probeLog = o->AddComponent<ContactLog>();
        return sphere;
    }
    BoxCollider* zone = nullptr;
    ContactLog* zoneLog = nullptr;
    ContactLog* probeLog = nullptr;
};

TEST_F(Triggers, PassingThroughEntersAndExitsOnceOnBothSidesWithinFixedSteps) {
    SphereCollider* probe = MakeProbe({-3, 0, 0});
    probe->Owner().AddComponent<Mover>()->velocity = {5, 0, 0};
    auto* witness = zone->Owner().AddComponent<StepWitness>();
    // At 5 units a second the probe goes from x = -3 to 0 here, inside the zone, and after 60 more
    // frames it is at x = 5, well past it.
    world.StepFrames(36);  // 0.6 s: about halfway
    EXPECT_EQ(zoneLog->events, (Events{"enter Probe"}));
    world.StepFrames(60);
    EXPECT_EQ(zoneLog->events, (Events{"enter Probe", "exit Probe"}));
    EXPECT_EQ(probeLog->events, (Events{"enter Zone", "exit Zone"}));
    EXPECT_FALSE(witness->outside);
}

struct LeaveCase {
    const char* label;
    std::function<void(World&, SphereCollider&, BoxCollider& zone)> leave;
    Events probeAfter;  // the probe's own log, when it still exists
};

TEST_F(Triggers, LeavingTheSimulationInsideATriggerExitsExactlyOnce) {
    // What the probe's log holds depends on what stays alive. A disabled or destroyed collider
    // leaves the log on its object to hear the exit, an inactive object hears nothing more, and a
    // destroyed object takes its log along, so the empty list is not compared.
    const LeaveCase cases[] = {
        {"probe collider disabled",
         [](World&, SphereCollider& p, BoxCollider&) { p.SetEnabled(false); },
         {"enter Zone", "exit Zone"}},
        {"probe object deactivated",
         [](World&, SphereCollider& p, BoxCollider&) { p.Owner().SetActive(false); },
         {"enter Zone"}},
        {"probe object destroyed",
         [](World& w, SphereCollider& p, BoxCollider&) { w.Destroy(p.OwnerPtr()); },
         {}},
        {"probe collider destroyed",
         [](World& w, SphereCollider& p, BoxCollider&) { w.Destroy(&p); },
         {"enter Zone", "exit Zone"}},
        {"probe destroyed at once",
         [](World& w, SphereCollider& p, BoxCollider&) { w.DestroyImmediate(p.OwnerPtr()); },
         {}},
        {"zone disabled",
         [](World&, SphereCollider&, BoxCollider& z) { z.SetEnabled(false); },
         {"enter Zone", "exit Zone"}},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The rounds share the zone, so each one turns it back on and drops the events of the
        // round before.
        zone->SetEnabled(true);
        zoneLog->events.clear();
        SphereCollider* probe = MakeProbe({0.5f, 0, 0});
        // Reads as null once the log is destroyed, where the fixture's plain pointer of the same
        // name would dangle.
        Ref<ContactLog> probeLog(this->probeLog);
        world.StepFrames(3);
        ASSERT_EQ(zoneLog->events, (Events{"enter Probe"}));
        c.leave(world, *probe, *zone);
        // Runs on for many frames so that a repeated exit would show up in the log.
        world.StepFrames(30);
        EXPECT_EQ(zoneLog->events, (Events{"enter Probe", "exit Probe"}));
        if (probeLog) {
            EXPECT_EQ(probeLog->events, c.probeAfter);
            world.DestroyImmediate(probeLog->OwnerPtr());
        }
    }
}

TEST_F(Triggers, AListenerMayDestroyWhatEnteredAndStillHearsItLeave) {
    zone->Owner().AddComponent<Shredder>();
    MakeProbe({0.5f, 0, 0});
    world.StepFrames(10);
    EXPECT_EQ(zoneLog->events, (Events{"enter Probe", "exit Probe"}));
}

TEST_F(Triggers, AReenabledColliderEntersAgain) {
    SphereCollider* probe = MakeProbe({0.5f, 0, 0});
    world.StepFrames(3);
    probe->SetEnabled(false);
    world.StepFrames(3);
    probe->SetEnabled(true);
    world.StepFrames(3);
    EXPECT_EQ(zoneLog->events, (Events{"enter Probe", "exit Probe", "enter Probe"}));
}

TEST_F(Triggers, CollidersOfABodyReportToTheBodysObjectToo) {
    // A body whose solid child reaches into the zone, and whose trigger child touches a crate.
    SceneObject* hero = Object("Hero", {-1, 0, 0});
    // Without gravity the body does not fall away from the zone and the crate while the frames
    // run.
    hero->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto* heroLog = hero->AddComponent<ContactLog>();
    SceneObject* blade = Object("Blade", {0.5f, 0, 0});
    blade->SetParent(hero);
    blade->AddComponent<SphereCollider>()->SetRadius(0.2f);
    SceneObject* sensor = Object("Sensor", {-1, 0, 3});
    sensor->SetParent(hero);
    auto* sensorSphere = sensor->AddComponent<SphereCollider>();
    sensorSphere->SetTrigger(true);
    Box("Crate", {-1, 0, 3.5f}, {1, 1, 1});

    world.StepFrames(3);
    // The zone names the child whose collider came in, while the parent's log hears for both
    // children because their colliders belong to its body.
    EXPECT_EQ(zoneLog->events, (Events{"enter Blade"}));
    EXPECT_EQ(heroLog->events, (Events{"enter Zone", "enter Crate"}));
    EXPECT_EQ(sensorSphere->AttachedRigidbody(), hero->GetComponent<Rigidbody>());
}

TEST_F(Triggers, NoPairWithoutABodyOrBetweenLayersThatDoNotCollide) {
    Sphere("Rock", {0.5f, 0, 0}, 0.25f);  // static in a static trigger
    Physics::SetLayerCollision(0, 6, false);
    MakeProbe({-0.5f, 0, 0})->Owner().SetLayer(6);
    world.StepFrames(5);
    EXPECT_TRUE(zoneLog->events.empty());
    // Nothing moves here: allowing the layers again has to be enough for the overlapping pair to
    // enter. Rock stays unreported, as neither it nor the zone has a body.
    Physics::SetLayerCollision(0, 6, true);
    world.StepFrames(2);
    EXPECT_EQ(zoneLog->events, (Events{"enter Probe"}));
}

TEST_F(Triggers, SettingsLetOnlyTheirLayerPairsMeet) {
    // Light sensors and volumes on layer 30 meet each other and nothing else.
    PhysicsSettings settings;
    std::vector<std::string> names(31);
    names[30] = "LightSensors";
    settings.SetLayerNames(names);
    std::vector<LayerMask> masks(31, kAllLayers);
    // Layer 0 keeps a full mask that includes 30, but layer 30 lists only itself. The pair is
    // refused all the same, so both masks have to allow it.
    masks[30] = LayerBit(30);
    settings.SetCollisionMasks(masks);
    Physics::ApplySettings(settings);
    const int sensors = Physics::NameToLayer("LightSensors");
    ASSERT_EQ(sensors, 30);
    EXPECT_FALSE(Physics::LayersCollide(0, 30));
    EXPECT_TRUE(Physics::LayersCollide(0, 29));

    zone->Owner().SetLayer(sensors);
    SphereCollider* sensor = MakeProbe({0.5f, 0, 0});
    sensor->SetTrigger(true);
    sensor->SetRadius(0.01f);
    sensor->Owner().SetLayer(sensors);
    MakeProbe({-0.5f, 0, 0});  // layer 0: not seen
    world.StepFrames(3);
    // Both spheres are called Probe, so a single entry shows that just one was seen. It also shows
    // that two triggers can meet.
    EXPECT_EQ(zoneLog->events, (Events{"enter Probe"}));
}

}  // namespace
}  // namespace physics_test
