// Goals on the reference machine: a fixed step dispatched to 10,000 components within 0.2 ms,
// a copy of a 10-component template within 20 us, resuming a waiting routine within 100 ns.
#include <benchmark/benchmark.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
#include "engine/reflect/type_registry.h"

using namespace engine;

namespace {

struct Mover : Component {
    Vec3 velocity{1, 0, 0};
    float drag = 0.1f;
    void FixedUpdate() override { velocity *= (1.0f - drag * 0.02f); }
    template <class V>
    void Visit(V& v) {
        v("_velocity", velocity);
        v("_drag", drag);
    }
};

void FixedStepDispatch(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) SceneObject::Create("M")->AddComponent<Mover>();
    world.StepFrames(2);  // everything started
    for (auto _ : state) world.FixedStep();
    state.counters["components"] = static_cast<double>(world.LiveComponents());
}
BENCHMARK(FixedStepDispatch)->Unit(benchmark::kMicrosecond);

void InstantiateTemplate(benchmark::State& state) {
    TypeRegistry::Get().Register<Mover>("Mover");
    World world;
    SceneObject* tmpl = SceneObject::Create("Template", world.DormantScene());
    for (int i = 0; i < 10; ++i) {
        SceneObject* part = SceneObject::Create("Part", world.DormantScene());
        part->SetParent(tmpl, false);
        part->AddComponent<Mover>();
    }
    for (auto _ : state) {
        SceneObject* copy = Instantiate(*tmpl, Vec3(0), kIdentity);
        state.PauseTiming();
        world.DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

struct Waiter : Component {
    Routine Loop() {
        for (;;) co_await NextFrame{};
    }
};

void ResumeRoutine(benchmark::State& state) {
    World world;
    auto* w = SceneObject::Create("W")->AddComponent<Waiter>();
    w->StartRoutine(w->Loop());
    for (auto _ : state) world.Routines().RunFrame();
}
BENCHMARK(ResumeRoutine)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
