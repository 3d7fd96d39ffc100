// Goals on the reference machine, for a 60 m x 60 m stage with 100 static obstacles: building its
// navigation mesh within 100 ms, one path query within 50 us on average, one fixed step of 60
// agents within 0.3 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/navigation_system.h"

using namespace engine;

namespace {

constexpr float kHalfSide = 30;
constexpr int kAgents = 60;
constexpr float kStep = 0.02f;

// One obstacle in each cell of a 10 x 10 grid, jittered, sized and turned at random.
NavGeometry Stage() {
    Random::Seed(7);
    NavGeometry g;
    g.AddBox(NavSurface::Walkable, {0, -0.5f, 0}, {kHalfSide, 0.5f, kHalfSide});
    const float cell = 2 * kHalfSide / 10;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            const Vec3 center{-kHalfSide + (i + 0.5f) * cell + Random::Range(-1.5f, 1.5f), 1,
                              -kHalfSide + (j + 0.5f) * cell + Random::Range(-1.5f, 1.5f)};
            const Vec3 half{Random::Range(0.5f, 1.25f), 1, Random::Range(0.5f, 1.25f)};
            g.AddBox(NavSurface::Obstacle, center, half, Euler(0, Random::Range(0.0f, 180.0f), 0));
        }
    return g;
}

// Random walkable points of the stage.
std::vector<Vec3> WalkablePoints(const NavMesh& mesh, size_t count) {
    std::vector<Vec3> points;
    while (points.size() < count) {
        const Vec3 p{Random::Range(-kHalfSide, kHalfSide), 0, Random::Range(-kHalfSide, kHalfSide)};
        NavHit hit;
        if (mesh.SamplePosition(p, 0.5f, hit)) points.push_back(hit.position);
    }
    return points;
}

void NavMeshBuild(benchmark::State& state) {
    const NavGeometry stage = Stage();
    size_t triangles = 0;
    for (auto _ : state) {
        auto mesh = NavMeshBuilder::Build(stage, NavSettings{});
        state.PauseTiming();
        triangles = mesh->DebugGeometry().triangles.size() / 3;
        state.ResumeTiming();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(NavMeshBuild)->Unit(benchmark::kMillisecond);

void PathQuery(benchmark::State& state) {
    auto mesh = NavMeshBuilder::Build(Stage(), NavSettings{});
    const std::vector<Vec3> points = WalkablePoints(*mesh, 512);
    NavPath path;
    size_t i = 0, corners = 0, queries = 0;
    for (auto _ : state) {
        mesh->CalculatePath(points[i], points[i + 1], path);
        corners += path.corners.size();
        ++queries;
        i = (i + 2) % points.size();
    }
    state.counters["corners"] = static_cast<double>(corners) / static_cast<double>(queries);
}
BENCHMARK(PathQuery)->Unit(benchmark::kMicrosecond);

struct Crowd {
    Crowd() {
        nav.Build(Stage(), NavSettings{});
        points = WalkablePoints(*nav.ActiveMesh(), 256);
        for (int i = 0; i < kAgents; ++i) {
            SceneObject* o = SceneObject::Create("Agent");
            o->SetPosition(points[static_cast<size_t>(i)]);
            agents.push_back(o->AddComponent<NavAgent>());
        }
    }
    void Retarget(NavAgent& agent) {
        agent.SetDestination(points[next]);
        next = (next + 1) % points.size();
    }
    World world;
    NavigationSystem& nav = world.EnsureSystem<NavigationSystem>();
    std::vector<Vec3> points;
    std::vector<NavAgent*> agents;
    size_t next = kAgents;
};

// Agents walking their paths; arrivals get a new destination now and then, outside the timing.
void AgentStepWalking(benchmark::State& state) {
    Crowd crowd;
    for (NavAgent* a : crowd.agents) crowd.Retarget(*a);
    int steps = 0;
    for (auto _ : state) {
        crowd.nav.OnFixedStep(kStep);
        if (++steps % 50 == 0) {
            state.PauseTiming();
            for (NavAgent* a : crowd.agents)
                if (a->RemainingDistance() < 0.1f) crowd.Retarget(*a);
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = kAgents;
}
BENCHMARK(AgentStepWalking)->Unit(benchmark::kMicrosecond);

// The enemy AI's load: proxies that never move themselves follow figures walking towards their
// steering targets, and re-plan every 0.5 s (spread over the steps), all inside the timing.
void AgentStepPlanningProxies(benchmark::State& state) {
    Crowd crowd;
    for (NavAgent* a : crowd.agents) {
        a->SetSpeed(0);
        a->SetAcceleration(0);
        crowd.Retarget(*a);
    }
    constexpr int kReplanSteps = 25;
    int step = 0;
    for (auto _ : state) {
        for (int i = 0; i < kAgents; ++i) {
            NavAgent& a = *crowd.agents[static_cast<size_t>(i)];
            if ((step + i) % kReplanSteps == 0) crowd.Retarget(a);
            SceneObject& figure = a.Owner();
            const Vec3 toward = SafeNormalize(a.SteeringTarget() - figure.Position());
            figure.SetPosition(figure.Position() + toward * 3.5f * kStep);
        }
        crowd.nav.OnFixedStep(kStep);
        ++step;
    }
    state.counters["agents"] = kAgents;
}
BENCHMARK(AgentStepPlanningProxies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
