/*
 * Checks that the world's frames, fixed steps and focus, pause and quit notices reach subscribers
 * through one observer per world. A root object in the kept scene carries the relay component, and
 * the observer's event lists run the callbacks. Each test builds its World before asking for the
 * observer.
 */
#include "vell/tools/engine_events_observer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "vell/tools/engine_events_relay.h"

namespace {

using vell::Bind;
using vell::EngineEventsObserver;

// Keeps the calls in order, so a test can compare the whole sequence as well as count one kind.
struct Recorder {
    std::vector<std::string> calls;
    void OnUpdate() { calls.push_back("update"); }
    void OnFixedStep() { calls.push_back("fixed"); }
    void OnQuit() { calls.push_back("quit"); }
    void OnFocus(bool hasFocus) { calls.push_back(hasFocus ? "focus" : "blur"); }
    void OnPause(bool paused) { calls.push_back(paused ? "pause" : "resume"); }
    size_t Count(const std::string& call) const {
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST(EngineEventsObserver, RelaysFromOneHiddenObjectThatOutlivesScenes) {
    engine::World world;
    engine::Scene* level = world.CreateScene("Level");
    EngineEventsObserver* observer = EngineEventsObserver::Instance();
    EXPECT_EQ(EngineEventsObserver::Instance(), observer);
    Recorder r;
    observer->UpdateEvent.Add(Bind<&Recorder::OnUpdate>(&r));
    observer->FixedStepEvent.Add(Bind<&Recorder::OnFixedStep>(&r));
    observer->QuitEvent.Add(Bind<&Recorder::OnQuit>(&r));
    observer->FocusEvent.Add(Bind<&Recorder::OnFocus>(&r));
    observer->PauseEvent.Add(Bind<&Recorder::OnPause>(&r));

    // Destroying the level after subscribing shows that the host does not live in an ordinary
    // scene; had it been made there, it would be gone now.
    world.DestroyScene(level);
    ASSERT_NE(world.KeptScene(), nullptr);
    engine::SceneObject* host = world.KeptScene()->FindRoot("EngineEventsObserver");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetComponent<vell::EngineEventsRelay>(), nullptr);

    world.StepFrames(6);  // 0.1 s: six frames, five fixed steps
    EXPECT_EQ(r.Count("update"), 6u);
    // Five steps in 0.1 seconds means a fixed step of 0.02 seconds, which runs on its own beat
    // beside the 60 frames per second.
    EXPECT_EQ(r.Count("fixed"), 5u);
    // Dropping the frame calls leaves only the notices below, whose exact order is compared.
    r.calls.clear();
    world.NotifyFocus(false);
    world.NotifyPause(true);
    world.NotifyPause(false);
    world.NotifyFocus(true);
    world.NotifyQuit();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

TEST(EngineEventsObserver, ACallbackAddedTwiceRunsTwicePerFrameUntilRemovedOnce) {
    engine::World world;
    Recorder r;
    // Has to be a reference, so that Add and Remove act on the observer's own list.
    auto& update = EngineEventsObserver::Instance()->UpdateEvent;
    update.Add(Bind<&Recorder::OnUpdate>(&r));
    update.Add(Bind<&Recorder::OnUpdate>(&r));
    world.StepFrames(1);
    EXPECT_EQ(r.Count("update"), 2u);
    update.Remove(Bind<&Recorder::OnUpdate>(&r));
    world.StepFrames(1);
    // The first frame gave two calls and the second only one more, because Remove took out a
    // single entry.
    EXPECT_EQ(r.Count("update"), 3u);
}

TEST(EngineEventsObserver, ANewWorldGetsAFreshObserver) {
    // Declared outside both worlds, so it outlives the first one, whose observer holds a delegate
    // to it.
    Recorder r;
    {
        engine::World first;
        EngineEventsObserver::Instance()->UpdateEvent.Add(Bind<&Recorder::OnUpdate>(&r));
    }
    engine::World second;
    // A count of 0 shows that the subscription ended with the first world and was not carried
    // over.
    EXPECT_EQ(EngineEventsObserver::Instance()->UpdateEvent.Count(), 0u);
    ASSERT_NE(second.KeptScene(), nullptr);
    EXPECT_NE(second.KeptScene()->FindRoot("EngineEventsObserver"), nullptr);
}

}  // namespace
