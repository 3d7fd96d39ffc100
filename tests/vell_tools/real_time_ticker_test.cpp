#include "vell/tools/real_time_ticker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "tests/vell_tools/test_support.h"
#include "vell/tools/engine_events_observer.h"

namespace {

using vell::Bind;
using vell::RealTimeTicker;
using vell::test::kFrame;

std::vector<std::string> g_ticks;

struct Ticking : vell::IRealTimeTicking {
    std::string tag;
    std::vector<float> deltas;
    explicit Ticking(std::string t) : tag(std::move(t)) {}
    void Tick(float deltaRealTime) override {
        deltas.push_back(deltaRealTime);
        g_ticks.push_back(tag);
    }
};

// Takes itself out while it is being ticked.
struct Leaver {
    void Tick(float) {
        g_ticks.push_back("leaver");
        RealTimeTicker::RemoveListener(Bind<&Leaver::Tick>(this));
    }
};

// Brings another listener in while it is being ticked.
struct Recruiter {
    Ticking* recruit;
    void Tick(float) {
        g_ticks.push_back("recruiter");
        RealTimeTicker::AddListener(*recruit);
    }
};

// Takes itself out and puts itself back while it is being ticked (up to a bound, so that a fault
// shows as a count rather than a hang).
struct Rejoiner {
    int ticks = 0;
    void Tick(float) {
        g_ticks.push_back("rejoiner");
        if (++ticks >= 10) return;
        RealTimeTicker::RemoveListener(Bind<&Rejoiner::Tick>(this));
        RealTimeTicker::AddListener(Bind<&Rejoiner::Tick>(this));
    }
};

class RealTimeTickerTest : public ::testing::Test {
protected:
    void SetUp() override { g_ticks.clear(); }
    size_t Subscriptions() const {
        return vell::EngineEventsObserver::Instance()->UpdateEvent.Count();
    }
    engine::World world;
};

TEST_F(RealTimeTickerTest, FirstTickCarriesTheRealTimeSinceTheAdditionEvenWhenPaused) {
    world.StepFrames(10);
    Ticking a("a");
    RealTimeTicker::AddListener(a);
    engine::Time::SetTimeScale(0);
    world.StepFrames(2);
    ASSERT_EQ(a.deltas.size(), 2u);
    EXPECT_NEAR(a.deltas[0], kFrame, 1e-5);
    EXPECT_NEAR(a.deltas[1], kFrame, 1e-5);
    RealTimeTicker::RemoveListener(a);
}

TEST_F(RealTimeTickerTest, AListenerAddedTwiceTicksOnceAndTheLastRemovalUnsubscribes) {
    Ticking a("a"), b("b");
    RealTimeTicker::AddListener(a);
    RealTimeTicker::AddListener(a);
    RealTimeTicker::AddListener(b);
    EXPECT_EQ(Subscriptions(), 1u);
    world.StepFrames(1);
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"a", "b"}));
    RealTimeTicker::RemoveListener(a);
    EXPECT_EQ(Subscriptions(), 1u);
    RealTimeTicker::RemoveListener(b);
    EXPECT_EQ(Subscriptions(), 0u);
    world.StepFrames(1);
    EXPECT_EQ(g_ticks.size(), 2u);
}

TEST_F(RealTimeTickerTest, ListenersLeavingOrJoiningDuringATickSkipNobody) {
    Leaver leaver;
    Ticking next("next"), recruit("recruit");
    Recruiter recruiter{&recruit};
    RealTimeTicker::AddListener(Bind<&Leaver::Tick>(&leaver));
    RealTimeTicker::AddListener(next);
    RealTimeTicker::AddListener(Bind<&Recruiter::Tick>(&recruiter));
    world.StepFrames(1);
    // The listener after the one that left keeps its turn; one that joined runs at once.
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"leaver", "next", "recruiter", "recruit"}));
    g_ticks.clear();
    world.StepFrames(1);
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"next", "recruiter", "recruit"}));
    RealTimeTicker::RemoveListener(next);
    RealTimeTicker::RemoveListener(Bind<&Recruiter::Tick>(&recruiter));
    RealTimeTicker::RemoveListener(recruit);
}

TEST_F(RealTimeTickerTest, AListenerThatLeavesAndRejoinsWhileTickedTicksOncePerFrame) {
    Rejoiner rejoiner;
    Ticking next("next");
    RealTimeTicker::AddListener(Bind<&Rejoiner::Tick>(&rejoiner));
    RealTimeTicker::AddListener(next);
    world.StepFrames(1);
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"rejoiner", "next"}));
    g_ticks.clear();
    world.StepFrames(1);
    // Rejoining put it at the end.
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"next", "rejoiner"}));
    EXPECT_EQ(rejoiner.ticks, 2);
    EXPECT_EQ(Subscriptions(), 1u);
    RealTimeTicker::RemoveListener(Bind<&Rejoiner::Tick>(&rejoiner));
    RealTimeTicker::RemoveListener(next);
    EXPECT_EQ(Subscriptions(), 0u);
}

}  // namespace
