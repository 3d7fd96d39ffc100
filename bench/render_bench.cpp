// Goal on the reference machine: gathering a frame of 5,000 renderers at the root of a scene
// (pooled projectiles and pickups) within 0.5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_frame.h"
#include "engine/render/shader_globals.h"

using namespace engine;

namespace {

void GatherRootRenderers(benchmark::State& state) {
    World world;
    std::vector<SceneObject*> pool;
    for (int i = 0; i < state.range(0); ++i) {
        pool.push_back(SceneObject::Create("Pooled"));
        pool.back()->AddComponent<MeshRenderer>();
    }
    // Pools hand their objects out in any order: the live list is not the hierarchy's order.
    std::mt19937 shuffle(7);
    std::shuffle(pool.begin(), pool.end(), shuffle);
    for (SceneObject* o : pool) o->SetActive(false);
    for (SceneObject* o : pool) o->SetActive(true);
    world.StepFrames(1);
    ShaderGlobals globals;
    size_t drawn = 0;
    for (auto _ : state) {
        RenderFrame frame = GatherFrame(world, globals);
        drawn = frame.renderers.size();
        benchmark::DoNotOptimize(frame);
    }
    state.counters["renderers"] = static_cast<double>(drawn);
}
BENCHMARK(GatherRootRenderers)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
