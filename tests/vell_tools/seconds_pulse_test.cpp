#include "vell/tools/seconds_pulse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace {

using vell::Bind;
using vell::SecondsPulse;

std::vector<std::string> g_pulses;

struct Pulsed {
    std::string tag;
    void OnSecond() { g_pulses.push_back(tag); }
    void Leave() {
        g_pulses.push_back(tag);
        SecondsPulse::UnregisterRepeatCallback(Bind<&Pulsed::Leave>(this));
    }
};

// Unregisters and registers itself again while it is pulsed (up to a bound, so that a fault shows
// as a count rather than a hang).
struct Rejoiner {
    int pulses = 0;
    void OnSecond() {
        if (++pulses >= 10) return;
        SecondsPulse::UnregisterRepeatCallback(Bind<&Rejoiner::OnSecond>(this));
        SecondsPulse::RegisterRepeatCallback(Bind<&Rejoiner::OnSecond>(this));
    }
};

class SecondsPulseTest : public ::testing::Test {
protected:
    void SetUp() override { g_pulses.clear(); }
    engine::World world;
    Pulsed a{"a"}, b{"b"};
};

TEST_F(SecondsPulseTest, ACallbackRegisteredTwiceIsCalledOncePerSecond) {
    SecondsPulse::RegisterRepeatCallback(Bind<&Pulsed::OnSecond>(&a));
    SecondsPulse::RegisterRepeatCallback(Bind<&Pulsed::OnSecond>(&a));
    world.StepFrames(123);  // 2.05 s
    EXPECT_EQ(g_pulses, (std::vector<std::string>{"a", "a"}));
    engine::Time::SetTimeScale(0);
    world.StepFrames(120);
    EXPECT_EQ(g_pulses.size(), 2u);
    SecondsPulse::UnregisterRepeatCallback(Bind<&Pulsed::OnSecond>(&a));
}

TEST_F(SecondsPulseTest, ThePulseStopsWithTheLastCallbackAndRestartsAFullSecondLater) {
    SecondsPulse::RegisterRepeatCallback(Bind<&Pulsed::OnSecond>(&a));
    world.StepFrames(90);  // 1.5 s
    EXPECT_EQ(g_pulses.size(), 1u);
    SecondsPulse::UnregisterRepeatCallback(Bind<&Pulsed::OnSecond>(&a));
    world.StepFrames(60);
    EXPECT_EQ(g_pulses.size(), 1u);
    SecondsPulse::RegisterRepeatCallback(Bind<&Pulsed::OnSecond>(&a));  // at 2.5 s
    world.StepFrames(57);                                               // 3.45 s
    EXPECT_EQ(g_pulses.size(), 1u);
    world.StepFrames(6);  // 3.55 s
    EXPECT_EQ(g_pulses.size(), 2u);
    SecondsPulse::UnregisterRepeatCallback(Bind<&Pulsed::OnSecond>(&a));
}

TEST_F(SecondsPulseTest, ACallbackLeavingDuringThePulseSkipsNobody) {
    SecondsPulse::RegisterRepeatCallback(Bind<&Pulsed::Leave>(&a));
    SecondsPulse::RegisterRepeatCallback(Bind<&Pulsed::OnSecond>(&b));
    world.StepFrames(123);
    EXPECT_EQ(g_pulses, (std::vector<std::string>{"a", "b", "b"}));
    SecondsPulse::UnregisterRepeatCallback(Bind<&Pulsed::OnSecond>(&b));
}

TEST_F(SecondsPulseTest, ACallbackThatLeavesAndRejoinsWhilePulsedIsCalledOncePerSecond) {
    Rejoiner rejoiner;
    SecondsPulse::RegisterRepeatCallback(Bind<&Rejoiner::OnSecond>(&rejoiner));
    world.StepFrames(63);  // 1.05 s
    EXPECT_EQ(rejoiner.pulses, 1);
    // Being the last callback, it stopped the pulse and started a new one: a full second later.
    world.StepFrames(60);
    EXPECT_EQ(rejoiner.pulses, 2);
    world.StepFrames(120);
    EXPECT_EQ(rejoiner.pulses, 4);
    SecondsPulse::UnregisterRepeatCallback(Bind<&Rejoiner::OnSecond>(&rejoiner));
    world.StepFrames(120);
    EXPECT_EQ(rejoiner.pulses, 4);
}

}  // namespace
