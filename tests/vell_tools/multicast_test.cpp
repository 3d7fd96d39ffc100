/*
 * Fixes the rules of Delegate and Multicast: when two delegates are equal, in which order they
 * run, which entry a removal takes, and what happens when the list changes during a raise. Most
 * listeners write to one global list, emptied before each test, whose content and order are then
 * compared. An entry added during a raise waits for the next one, while an entry removed before
 * its turn is skipped.
 */
#include "vell/tools/multicast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using vell::Bind;
using vell::Delegate;
using vell::Multicast;

std::vector<std::string> g_calls;

struct Listener {
    std::string tag;
    void OnEvent() { g_calls.push_back(tag); }
    // Leaves a different mark from OnEvent, so the two methods of one object can be told apart.
    void OnOther() { g_calls.push_back(tag + "'"); }
};

void FreeA() {
    g_calls.push_back("freeA");
}
void FreeB() {
    g_calls.push_back("freeB");
}

class MulticastTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Listener a{"a"}, b{"b"};
};

// For a delegate made from a token and a callable, the token alone decides: two different lambdas
// with the same token are equal, so a caller can remove a lambda without keeping it. The same
// address used as a token and as a bound object still gives unequal delegates.
TEST_F(MulticastTest, DelegatesAreEqualWhenTargetAndFunctionAre) {
    int tokenA = 0, tokenB = 0;
    struct Case {
        const char* name;
        Delegate<> x, y;
        bool equal;
    };
    const Case cases[] = {
        {"same method, same object", Bind<&Listener::OnEvent>(&a), Bind<&Listener::OnEvent>(&a),
         true},
        {"same method, other object", Bind<&Listener::OnEvent>(&a), Bind<&Listener::OnEvent>(&b),
         false},
        {"other method, same object", Bind<&Listener::OnEvent>(&a), Bind<&Listener::OnOther>(&a),
         false},
        {"same free function", Delegate<>(&FreeA), Delegate<>(&FreeA), true},
        {"other free function", Delegate<>(&FreeA), Delegate<>(&FreeB), false},
        {"same token, other callables", Delegate<>(&tokenA, [] {}), Delegate<>(&tokenA, [] {}),
         true},
        {"other token", Delegate<>(&tokenA, [] {}), Delegate<>(&tokenB, [] {}), false},
        {"token is the object, but no method", Delegate<>(&a, [] {}), Bind<&Listener::OnEvent>(&a),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.x == c.y, c.equal) << c.name;
}

TEST_F(MulticastTest, RunsInSubscriptionOrderAndADuplicateRunsTwice) {
    Multicast<> event;
    event.Add(Bind<&Listener::OnEvent>(&a));
    // A free function converts to a delegate by itself and takes its turn in the order like the
    // others.
    event.Add(&FreeA);
    event.Add(Bind<&Listener::OnEvent>(&b));
    event.Add(Bind<&Listener::OnEvent>(&a));
    event.Raise();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "freeA", "b", "a"}));
}

TEST_F(MulticastTest, RemoveTakesOutTheLastEqualOccurrenceOnly) {
    Multicast<> event;
    event.Add(Bind<&Listener::OnEvent>(&a));
    event.Add(Bind<&Listener::OnEvent>(&b));
    event.Add(Bind<&Listener::OnEvent>(&a));
    event.Remove(Bind<&Listener::OnOther>(&a));  // not subscribed: nothing happens
    // The list is a, b, a. Taking out the last a leaves a, b; taking out the first would leave b,
    // a.
    event.Remove(Bind<&Listener::OnEvent>(&a));
    event.Raise();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
    event.Remove(Bind<&Listener::OnEvent>(&a));
    g_calls.clear();
    event.Raise();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b"}));
}

TEST_F(MulticastTest, PassesArgumentsAndRunsTheListAsItStoodWhenRaised) {
    Multicast<int> event;
    int late = 0;
    std::vector<int> seen;
    event.Add(Delegate<int>(&seen, [&](int v) {
        seen.push_back(v);
        // Adds another copy on each raise, under a token of its own so that it is not equal to the
        // delegate now running.
        event.Add(Delegate<int>(&late, [&](int) { ++late; }));
    }));
    event.Raise(7);
    EXPECT_EQ(seen, std::vector<int>{7});
    EXPECT_EQ(late, 0);  // added during the raise: first runs in the next one
    event.Raise(8);
    // Two copies are in the list by now, but the second was added during this raise, so only the
    // copy from the first raise has run.
    EXPECT_EQ(late, 1);
}

// Subscribed for as long as it lives.
struct Subscriber {
    // Held by reference and used again in the destructor, so the event has to outlive the
    // subscriber.
    Multicast<>& event;
    std::vector<std::string> calls;
    explicit Subscriber(Multicast<>& e) : event(e) { event.Add(Bind<&Subscriber::OnEvent>(this)); }
    ~Subscriber() { event.Remove(Bind<&Subscriber::OnEvent>(this)); }
    void OnEvent() { calls.push_back("called"); }
};

TEST_F(MulticastTest, ACallbackRemovedDuringARaiseIsNotCalledInIt) {
    Multicast<> event;
    int token = 0;
    std::unique_ptr<Subscriber> doomed;
    // Captures the pointer by reference because the subscriber is created only afterwards, which
    // puts it second in the list. Calling it after the reset would run a method on a deleted
    // object.
    event.Add(Delegate<>(&token, [&] { doomed.reset(); }));
    doomed = std::make_unique<Subscriber>(event);
    event.Add(Bind<&Listener::OnEvent>(&a));
    event.Raise();  // the subscriber is gone before its turn
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));
}

// The list is a, remover, b, a. The first a has already run when the remover takes out the last
// one, so b follows and the fourth entry is skipped. Taking out the first a instead would give a,
// b, a.
TEST_F(MulticastTest, RemovingADuplicateDuringARaiseSkipsOnlyTheLastOccurrence) {
    Multicast<> event;
    int token = 0;
    event.Add(Bind<&Listener::OnEvent>(&a));
    event.Add(Delegate<>(&token, [&] { event.Remove(Bind<&Listener::OnEvent>(&a)); }));
    event.Add(Bind<&Listener::OnEvent>(&b));
    event.Add(Bind<&Listener::OnEvent>(&a));
    event.Raise();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MulticastTest, ConcurrentAddsAndRemovesLoseNothing) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    Multicast<> event;
    // Sized once for all 800 entries, so the addresses used as tokens never move.
    std::vector<int> tokens(kThreads * kPerThread);
    auto run = [&](bool add) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kPerThread; ++i) {
                    // Each thread has its own stretch of tokens: thread 2 at step 5 uses index
                    // 405. No two delegates are equal, so a lost add shows as a count below 800
                    // and a lost removal as a count above 0.
                    Delegate<> d(&tokens[static_cast<size_t>(t * kPerThread + i)], [] {});
                    add ? event.Add(d) : event.Remove(d);
                }
            });
        // Waits for every thread, because they use these locals by reference and the removals must
        // not start before the last add.
        for (auto& thread : threads) thread.join();
    };
    run(true);
    EXPECT_EQ(event.Count(), static_cast<size_t>(kThreads * kPerThread));
    run(false);
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
