// Goals on the reference machine: a fixed step dispatched to 10,000 components of four types
// within 0.2 ms,
// a copy of a 10-component template within 20 us, resuming a waiting routine within 100 ns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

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

// Three more kinds of per-step work, as a stage mixes movers, timers, followers and spinners.
struct Timer : Component {
    float left = 1e9f;
    int fired = 0;
    void FixedUpdate() override {
        left -= 0.02f;
        if (left <= 0) ++fired;
    }
};

struct Follower : Component {
    Vec3 target{3, 0, 4};
    Vec3 position{0};
    void FixedUpdate() override { position += (target - position) * 0.1f; }
};

struct Spinner : Component {
    Quat rotation{1, 0, 0, 0};
    float degreesPerSecond = 50;
    void FixedUpdate() override {
        rotation = glm::normalize(rotation * AngleAxis(degreesPerSecond * 0.02f, kUp));
    }
};

// 10,000 components of four types in a shuffled order, each allocated among blocks of other
// sizes, so that neither the calls nor the memory they touch follow a pattern.
void FixedStepDispatch(benchmark::State& state) {
    World world;
    std::mt19937 shuffle(2024);
    std::vector<int> kinds(10000);
    for (size_t i = 0; i < kinds.size(); ++i) kinds[i] = static_cast<int>(i % 4);
    std::shuffle(kinds.begin(), kinds.end(), shuffle);
    std::vector<std::unique_ptr<char[]>> scatter;
    std::uniform_int_distribution<size_t> blockSize(16, 512);
    for (int kind : kinds) {
        scatter.emplace_back(new char[blockSize(shuffle)]);
        SceneObject* o = SceneObject::Create("M");
        switch (kind) {
            case 0:
                o->AddComponent<Mover>();
                break;
            case 1:
                o->AddComponent<Timer>();
                break;
            case 2:
                o->AddComponent<Follower>();
                break;
            default:
                o->AddComponent<Spinner>();
                break;
        }
    }
    // Half the blocks go again, leaving holes between the components as a long session does.
    for (size_t i = 0; i < scatter.size(); i += 2) scatter[i].reset();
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
    int resumes = 0;
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            ++resumes;
        }
    }
};

// Each pass is a new frame, so the routine is due and really resumes every time.
void ResumeRoutine(benchmark::State& state) {
    World world;
    auto* w = SceneObject::Create("W")->AddComponent<Waiter>();
    w->StartRoutine(w->Loop());
    for (auto _ : state) {
        ++world.TimeValues().frameCount;
        world.Routines().RunFrame();
    }
    state.counters["resumes_per_pass"] =
        static_cast<double>(w->resumes) / static_cast<double>(state.iterations());
}
BENCHMARK(ResumeRoutine)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
