#include <gtest/gtest.h>

#include <optional>

#include "game/core/event_subscriptions.h"

namespace game {
namespace {

struct RingEvent : GameEvent {};
struct ChimeEvent : GameEvent {};

// A plain object, not an engine one: nothing but its subscriptions takes it off the bus.
struct Bell {
    Bell() {
        listeners.Add(this, &Bell::OnRing);
        listeners.Add(this, &Bell::OnChime);
    }
    void OnRing(const RingEvent&) {
        ++rings;
        if (releaseOnRing) listeners.Release();
    }
    void OnChime(const ChimeEvent&) { ++chimes; }

    int rings = 0;
    int chimes = 0;
    bool releaseOnRing = false;
    EventSubscriptions listeners;
};

TEST(EventSubscriptions, TheListenersGoWithTheirOwnerOrWhenReleased) {
    std::optional<Bell> bell(std::in_place);
    GameEvents::Raise(RingEvent());
    GameEvents::Raise(ChimeEvent());
    EXPECT_EQ(bell->rings, 1);
    EXPECT_EQ(bell->chimes, 1);
    bell.reset();
    EXPECT_EQ(GameEvents::ListenerCount<RingEvent>(), 0u);
    EXPECT_EQ(GameEvents::ListenerCount<ChimeEvent>(), 0u);
    GameEvents::Raise(RingEvent());  // would reach a freed object

    Bell kept;
    kept.releaseOnRing = true;
    GameEvents::Raise(RingEvent());  // released during its own delivery
    GameEvents::Raise(RingEvent());
    GameEvents::Raise(ChimeEvent());
    EXPECT_EQ(kept.rings, 1);
    EXPECT_EQ(kept.chimes, 0);
    EXPECT_TRUE(kept.listeners.Empty());
}

}  // namespace
}  // namespace game
