/*
 * These tests pin down the rules of the event bus, above all what happens when listeners come and
 * go while an event is being delivered. Listener objects write their names into a shared trace,
 * and Ping ends each delivery with a bar, so one list of strings shows who was called, in what
 * order and in which delivery. Changes made during a delivery are queued and take effect when the
 * outermost one ends. The bus is global, so every case has to leave it without listeners and with
 * a depth of 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/game_events.h"

namespace game {
namespace {

struct PingEvent : GameEvent {};
// Derives from PingEvent to show that the bus goes by the type an event is raised as, not by
// inheritance.
struct SubPingEvent : PingEvent {};
struct PongEvent : GameEvent {};
// Must not be subscribed to by any test in this program: the bus keeps its lists between tests,
// and one of the tests checks that this type has none.
struct NeverSubscribedEvent : GameEvent {};

// A listener that writes its name into a shared trace and may act while it is being called.
// Engine objects, so that each case's listeners drop out of the bus when the case ends.
struct Listener : engine::Object {
    // Holds the trace by reference, so the trace has to outlive the listener.
    Listener(std::string name, std::vector<std::string>& trace)
        : name(std::move(name)), trace(trace) {}

    void OnPing(const PingEvent&) {
        // Written before the hook runs, so the call shows in the trace even when the hook throws.
        trace.push_back(name);
        if (onPing) onPing();
    }
    // A second method for the same event, needed to tell subscriptions of one object apart.
    void OnPingAgain(const PingEvent&) { trace.push_back(name + "'"); }
    void OnPong(const PongEvent&) {
        trace.push_back(name + ":pong");
        if (onPong) onPong();
    }

    void Subscribe() { GameEvents::Subscribe<PingEvent>(this, &Listener::OnPing); }
    void Unsubscribe() { GameEvents::Unsubscribe<PingEvent>(this, &Listener::OnPing); }

    std::string name;
    std::vector<std::string>& trace;
    // Optional hooks that let a case subscribe, unsubscribe, raise or throw in the middle of a
    // delivery.
    std::function<void()> onPing;
    std::function<void()> onPong;
};

// Raises PingEvent and closes the delivery's part of the trace.
void Ping(std::vector<std::string>& trace) {
    GameEvents::Raise(PingEvent());
    trace.push_back("|");
}

// A scenario and the trace it must leave behind. The name becomes part of the test's name, so it
// has to be unique and free of spaces and punctuation.
struct SubscriptionCase {
    const char* name;
    std::function<void(std::vector<std::string>&)> run;
    std::vector<std::string> expected;
};

const SubscriptionCase kCases[] = {
    {"SameListenerTwiceIsOneSubscription",
     [](auto& trace) {
         // One Unsubscribe is enough after two Subscribes: the second delivery leaves just its
         // bar.
         Listener a("a", trace);
         a.Subscribe();
         a.Subscribe();
         Ping(trace);
         a.Unsubscribe();
         Ping(trace);
     },
     {"a", "|", "|"}},
    {"IdentityIsObjectAndMethod",
     [](auto& trace) {
         // Removing OnPing of one object leaves its OnPingAgain and the other object in place.
         // Calls follow the order of subscription.
         Listener a("a", trace), b("b", trace);
         a.Subscribe();
         b.Subscribe();
         GameEvents::Subscribe<PingEvent>(&a, &Listener::OnPingAgain);
         Ping(trace);
         a.Unsubscribe();
         Ping(trace);
     },
     {"a", "b", "a'", "|", "b", "a'", "|"}},
    {"BaseListenerHearsNothingOfASubclassRaisedAsItself",
     [](auto& trace) {
         Listener a("a", trace);
         a.Subscribe();
         GameEvents::Raise(SubPingEvent());
         trace.push_back("|");
         const SubPingEvent sub;
         // Naming the base type reaches the listener, while the plain raise above it is deduced as
         // SubPingEvent and reaches nobody.
         GameEvents::Raise<PingEvent>(sub);  // the static type is the key
         trace.push_back("|");
     },
     {"|", "a", "|"}},
    {"SelfUnsubscribeFinishesTheDeliveryAndStops",
     [](auto& trace) {
         // The listener after the one that removes itself is still called, so the removal does not
         // disturb the running delivery.
         Listener a("a", trace), b("b", trace);
         a.Subscribe();
         b.Subscribe();
         a.onPing = [&] { a.Unsubscribe(); };
         Ping(trace);
         Ping(trace);
     },
     {"a", "b", "|", "b", "|"}},
    {"RemovedByAnotherIsStillCalledInThatDelivery",
     [](auto& trace) {
         Listener a("a", trace), b("b", trace);
         a.Subscribe();
         b.Subscribe();
         // The removal waits for the delivery to end: b is heard once more and is gone in the
         // second round.
         a.onPing = [&] { b.Unsubscribe(); };
         Ping(trace);
         Ping(trace);
     },
     {"a", "b", "|", "a", "|"}},
    {"SubscribedDuringDeliveryIsFirstCalledOnTheNextRaise",
     [](auto& trace) {
         Listener a("a", trace), c("c", trace);
         a.Subscribe();
         // On the second delivery this subscribes c again, which changes nothing because c is
         // already on the list.
         a.onPing = [&] { c.Subscribe(); };
         Ping(trace);
         Ping(trace);
     },
     {"a", "|", "a", "c", "|"}},
    {"NestedRaiseAddsOnlyWhenTheOutermostDeliveryEnds",
     [](auto& trace) {
         // The inner raise of PongEvent ends while the ping is still being delivered. The count is
         // therefore still 1 inside and becomes 2 only after Ping returns.
         Listener a("a", trace), y("y", trace), late("late", trace);
         a.Subscribe();
         GameEvents::Subscribe<PongEvent>(&y, &Listener::OnPong);
         y.onPong = [&] { late.Subscribe(); };
         a.onPing = [&] {
             GameEvents::Raise(PongEvent());
             trace.push_back(std::to_string(GameEvents::ListenerCount<PingEvent>()));
         };
         Ping(trace);
         trace.push_back(std::to_string(GameEvents::ListenerCount<PingEvent>()));
         // Without this the second ping would raise PongEvent again and add more entries to the
         // trace.
         a.onPing = nullptr;
         Ping(trace);
     },
     {"a", "y:pong", "1", "|", "2", "a", "late", "|"}},
    {"UnsubscribeThenResubscribeInOneDeliveryLeavesItOut",
     [](auto& trace) {
         Listener a("a", trace), b("b", trace);
         a.Subscribe();
         b.Subscribe();
         // Both calls fall in one delivery and the removal wins, even though Subscribe came last.
         // A listener that wants to stay has to subscribe again after the delivery.
         a.onPing = [&] {
             b.Unsubscribe();
             b.Subscribe();
         };
         Ping(trace);
         Ping(trace);
     },
     {"a", "b", "|", "a", "|"}},
    {"DestroyedListenerIsNeverCalled",
     [](auto& trace) {
         Listener a("a", trace);
         a.Subscribe();
         {
             // Goes out of scope while still subscribed. The bus must notice that the object is
             // dead and skip it.
             Listener gone("gone", trace);
             gone.Subscribe();  // and never unsubscribes
         }
         Ping(trace);
         // A new object at the same address is a new listener, not the dead one.
         Listener again("again", trace);
         again.Subscribe();
         Ping(trace);
     },
     {"a", "|", "a", "again", "|"}},
    {"RemovalQueuedByADestroyedListenerSparesANewOneAtItsAddress",
     [](auto& trace) {
         // The room stands for the allocator handing freed memory to the next object.
         alignas(Listener) unsigned char room[sizeof(Listener)];
         // Built in the buffer with placement new, so its lifetime is ended by calling the
         // destructor, not by delete.
         Listener* old = new (room) Listener("old", trace);
         Listener* fresh = nullptr;
         Listener trigger("trigger", trace);
         old->Subscribe();
         trigger.Subscribe();
         trigger.onPing = [&] {
             // The hook runs again in the second delivery, when the old object no longer exists
             // and must not be touched.
             if (fresh) return;
             // The old listener subscribed first, so it has already been called in this delivery.
             // Its queued removal has to be tied to that object and not to the address alone, or
             // it would take the new listener out as well.
             old->Unsubscribe();  // queued
             old->~Listener();
             fresh = new (room) Listener("new", trace);
             fresh->Subscribe();  // queued as well, at the same address
         };
         Ping(trace);
         Ping(trace);
         // The buffer is only bytes, so nothing else would end this object's lifetime and take it
         // off the bus.
         fresh->~Listener();
     },
     {"old", "trigger", "|", "trigger", "new", "|"}},
};

class SubscriptionTest : public ::testing::TestWithParam<SubscriptionCase> {};

TEST_P(SubscriptionTest, DeliversAsQueued) {
    // Outlives the listeners, which are locals of the scenario and are gone when run returns.
    std::vector<std::string> trace;
    GetParam().run(trace);
    EXPECT_EQ(trace, GetParam().expected);
    EXPECT_EQ(GameEvents::RaisingDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(GameEvents, SubscriptionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Raising must not create an empty list as a side effect, so both the list and the count are
// checked.
TEST(GameEvents, RaisingATypeNobodySubscribedMakesNoEntry) {
    GameEvents::Raise(NeverSubscribedEvent());
    EXPECT_FALSE(GameEvents::HasList<NeverSubscribedEvent>());
    EXPECT_EQ(GameEvents::ListenerCount<NeverSubscribedEvent>(), 0u);
}

// A throwing listener ends its delivery and the failure reaches the raiser, but the bus comes
// back whole: the depth is restored and what was queued before the throw still applies.
TEST(GameEvents, ThrowingListenerLeavesTheBusConsistent) {
    std::vector<std::string> trace;
    Listener thrower("thrower", trace), removed("removed", trace), kept("kept", trace),
        added("added", trace), outer("outer", trace);
    // The order matters: the thrower comes first, so the two behind it are not reached in the
    // failing delivery.
    thrower.Subscribe();
    removed.Subscribe();
    kept.Subscribe();
    bool fail = true;
    thrower.onPing = [&] {
        if (!fail) return;
        // Both changes are queued before the throw and have to be applied all the same.
        added.Subscribe();
        removed.Unsubscribe();
        throw std::runtime_error("listener failed");
    };
    // Raised from inside another delivery, so the throw crosses two levels.
    GameEvents::Subscribe<PongEvent>(&outer, &Listener::OnPong);
    outer.onPong = [] { GameEvents::Raise(PingEvent()); };

    EXPECT_THROW(GameEvents::Raise(PongEvent()), std::runtime_error);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer:pong", "thrower"}));
    // If the depth stayed above 0, the bus would believe a delivery was still running and go on
    // queueing changes.
    EXPECT_EQ(GameEvents::RaisingDepth(), 0);

    trace.clear();
    fail = false;
    Ping(trace);
    // The removed listener is gone and the added one comes last, although the delivery that queued
    // both changes never finished normally.
    EXPECT_EQ(trace, (std::vector<std::string>{"thrower", "kept", "added", "|"}));
}

}  // namespace
}  // namespace game
