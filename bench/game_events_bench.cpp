// Raising on the game event bus: the cost per delivery and the allocations it makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/object.h"
#include "game/core/game_events.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Counting replacements of the global allocation functions. GCC takes the replaced pair for a
// mismatch once both are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct HitEvent : game::GameEvent {
    HitEvent(int target, float amount) : Target(target), Amount(amount) {}
    int Target;
    float Amount;
};

// As components are: engine objects, so the bus checks that each is still alive.
struct ObjectListener : engine::Object {
    float total = 0;
    void OnHit(const HitEvent& e) { total += e.Amount; }
};

struct PlainListener {
    float total = 0;
    void OnHit(const HitEvent& e) { total += e.Amount; }
};

template <class L>
void RaiseToListeners(benchmark::State& state) {
    std::vector<L> listeners(static_cast<size_t>(state.range(0)));
    for (L& l : listeners) game::GameEvents::Subscribe<HitEvent>(&l, &L::OnHit);
    int target = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        game::GameEvents::Raise(HitEvent(++target, 1.5f));
        benchmark::DoNotOptimize(listeners.front().total);
    }
    const long allocations = g_allocations.load() - before;
    state.counters["allocs/raise"] = benchmark::Counter(static_cast<double>(allocations) /
                                                        static_cast<double>(state.iterations()));
    for (L& l : listeners) game::GameEvents::Unsubscribe<HitEvent>(&l, &L::OnHit);
}

BENCHMARK_TEMPLATE(RaiseToListeners, ObjectListener)->Arg(1)->Arg(8)->Arg(32);
BENCHMARK_TEMPLATE(RaiseToListeners, PlainListener)->Arg(8);

// A listener that subscribes and drops another during each delivery: the queued path.
struct Churner {
    PlainListener* other = nullptr;
    void OnHit(const HitEvent&) {
        game::GameEvents::Subscribe<HitEvent>(other, &PlainListener::OnHit);
        game::GameEvents::Unsubscribe<HitEvent>(other, &PlainListener::OnHit);
    }
};

void RaiseWithQueuedChanges(benchmark::State& state) {
    PlainListener other;
    Churner churner{&other};
    game::GameEvents::Subscribe<HitEvent>(&churner, &Churner::OnHit);
    int target = 0;
    for (auto _ : state) game::GameEvents::Raise(HitEvent(++target, 1.0f));
    game::GameEvents::Unsubscribe<HitEvent>(&churner, &Churner::OnHit);
}
BENCHMARK(RaiseWithQueuedChanges);

}  // namespace

BENCHMARK_MAIN();
