// Goal on the reference machine: gathering a frame of 5,000 renderers at the root of a scene
// (pooled projectiles and pickups) within 0.5 ms; and the poses they are drawn at, all of them
// moving between two fixed steps, within 0.5 ms more. Skinning matrices of 40 figures of 30
// joints: within 0.2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"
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

// Flies a metre a step, turning as it goes.
struct Flier : Component {
    void FixedUpdate() override {
        Owner().SetPosition(Owner().Position() + Owner().Forward());
        Owner().SetRotation(Owner().Rotation() * Euler(0, 2, 0));
    }
};

// The world matrices the backend draws 5,000 renderers with: resting (the simulation's own), or
// all moving and so blended between the last two steps.
void DrawnPoses(benchmark::State& state) {
    World world;
    const bool moving = state.range(0) != 0;
    for (int i = 0; i < 5000; ++i) {
        SceneObject* o = SceneObject::Create("Pooled");
        o->SetPosition({static_cast<float>(i % 100), 0, static_cast<float>(i / 100)});
        o->AddComponent<MeshRenderer>();
        if (moving) o->AddComponent<Flier>();
    }
    world.StepFrames(1);
    world.Step(0.03);  // a step and a half: mid-way to the next
    ShaderGlobals globals;
    const RenderFrame frame = GatherFrame(world, globals);
    for (auto _ : state) {
        Vec4 sum(0);
        for (const Renderer* r : frame.renderers) sum += r->Owner().DrawnLocalToWorld()[3];
        benchmark::DoNotOptimize(sum);
    }
    state.counters["renderers"] = static_cast<double>(frame.renderers.size());
}
BENCHMARK(DrawnPoses)->ArgName("moving")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

// A wave's skinning: 40 figures of 30 joints in a chain of limbs, each in a pose of its own.
void SkinningMatrices(benchmark::State& state) {
    MeshSkin skin;
    for (int j = 0; j < 30; ++j) {
        skin.names.push_back("Joint" + std::to_string(j));
        skin.parents.push_back(j == 0 ? -1 : (j - 1) / 2);
        skin.rest.push_back({Vec3(0, 0.2f, 0), Quat(1, 0, 0, 0), Vec3(1)});
        skin.inverseBind.push_back(Mat4(1.0f));
    }
    std::vector<std::vector<JointPose>> poses(40, skin.rest);
    for (size_t f = 0; f < poses.size(); ++f)
        for (size_t j = 0; j < poses[f].size(); ++j)
            poses[f][j].rotation = Euler(static_cast<float>(f + j), static_cast<float>(j), 0);
    std::vector<Mat4> matrices;
    for (auto _ : state) {
        for (const std::vector<JointPose>& pose : poses) {
            skin.SkinningMatrices(pose, matrices);
            benchmark::DoNotOptimize(matrices.data());
        }
    }
}
BENCHMARK(SkinningMatrices)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
