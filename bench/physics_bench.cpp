// Physics costs on a stage like the game's: 60 m x 60 m, 100 static box obstacles, 60 capsule
// bodies walking about. Goals: 1,000 sphere overlaps within 1 ms, 1,000 raycasts within 1 ms,
// one physics step within 0.3 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

namespace {

constexpr float kHalfStage = 30.0f;
constexpr int kQueries = 1000;

// Builds the scene once in its constructor and is then shared by the setup and the loop of a
// benchmark. The world is a member, so it exists before the constructor's body creates the first
// object.
class Stage {
public:
    Stage() {
        // A fixed seed places the obstacles and walkers alike in each run, which keeps the timings
        // comparable.
        Random::Seed(2024);
        SceneObject* ground = SceneObject::Create("Ground");
        // The box is 1 m thick and centred at -0.5, which puts its top face at y = 0.
        ground->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({2 * kHalfStage, 1, 2 * kHalfStage});
        // Walls keep every walker on the ground for the whole run, so that each step costs
        // the same.
        for (float side : {-1.0f, 1.0f}) {
            SceneObject* a = SceneObject::Create("Wall");
            // A wall 1 m thick centred at 30.5 has its inner face at 30, flush with the edge of
            // the ground. The extra 2 m of length closes the corners.
            a->SetPosition({side * (kHalfStage + 0.5f), 1, 0});
            a->AddComponent<BoxCollider>()->SetSize({1, 2, 2 * kHalfStage + 2});
            SceneObject* b = SceneObject::Create("Wall");
            b->SetPosition({0, 1, side * (kHalfStage + 0.5f)});
            b->AddComponent<BoxCollider>()->SetSize({2 * kHalfStage + 2, 2, 1});
        }
        for (int i = 0; i < 100; ++i) {
            SceneObject* o = SceneObject::Create("Obstacle");
            Vec3 size{Random::Range(1.0f, 3.0f), Random::Range(1.0f, 3.0f),
                      Random::Range(1.0f, 3.0f)};
            // Half the height as the centre stands the box on the ground: a height of 2.4 gives y
            // = 1.2.
            o->SetPosition({Spot(), size.y * 0.5f, Spot()});
            o->SetRotation(Euler(0, Random::Range(0.0f, 360.0f), 0));
            o->AddComponent<BoxCollider>()->SetSize(size);
        }
        for (int i = 0; i < 60; ++i) {
            SceneObject* o = SceneObject::Create("Walker");
            o->SetPosition({Spot(), 1.0f, Spot()});
            auto* body = o->AddComponent<Rigidbody>();
            // Only the turn about y stays free, so a walker can't tip over when it bumps into
            // something.
            body->SetRotationLocks(true, false, true);
            auto* capsule = o->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.4f);
            capsule->SetHeight(1.8f);
            capsule->SetCenter({0, 0, 0});
            walkers.push_back(body);
        }
        world.StepFrames(30);  // settle on the ground
    }

    // A random coordinate from -28 to 28, which leaves 2 m to the walls so that no walker starts
    // inside one.
    static float Spot() { return Random::Range(-kHalfStage + 2, kHalfStage - 2); }

    // Each walker heads for a new point of the stage now and then, as characters do.
    void Steer(int step) {
        headings.resize(walkers.size());
        for (size_t i = 0; i < walkers.size(); ++i) {
            // Adding the index staggers the turns: walker 10 picks a new point at steps 40, 90 and
            // 140. With 60 walkers, one or two turn in each step instead of all at once.
            if ((step + static_cast<int>(i)) % 50 == 0) {
                const Vec3 to = Vec3(Spot(), 0, Spot()) - walkers[i]->Position();
                // The height is dropped before normalising, so the speed is 4 m/s along the ground
                // whatever the distance to the point.
                headings[i] = SafeNormalize(Vec3(to.x, 0, to.z)) * 4.0f;
            }
            if (i < headings.size()) {
                // The vertical velocity is kept, so that steering doesn't cancel gravity or the
                // push of a contact.
                Vec3 v = walkers[i]->Velocity();
                walkers[i]->SetVelocity({headings[i].x, v.y, headings[i].z});
            }
        }
    }

    World world;
    std::vector<Rigidbody*> walkers;
    std::vector<Vec3> headings;
};

void BM_OverlapSphere1000(benchmark::State& state) {
    Stage stage;
    const float radii[] = {0.3f, 1.0f, 3.0f};
    std::vector<Vec3> centres;
    // The centres are drawn before the loop, which keeps the random generator out of the timing.
    for (int i = 0; i < kQueries; ++i) centres.push_back({Stage::Spot(), 1.0f, Stage::Spot()});
    std::vector<Collider*> found;
    size_t total = 0;
    for (auto _ : state) {
        // One iteration is the whole batch of 1,000 queries, cycling through the three radii, so
        // the reported time compares directly with the goal.
        for (int i = 0; i < kQueries; ++i)
            total += Physics::OverlapSphere(centres[i], radii[i % 3], found);
        // Makes the compiler treat the total as used, so it can't drop the queries as dead work.
        benchmark::DoNotOptimize(total);
    }
    state.counters["found_per_query"] =
        static_cast<double>(total) / (static_cast<double>(state.iterations()) * kQueries);
}
BENCHMARK(BM_OverlapSphere1000)->Unit(benchmark::kMicrosecond);

void BM_Raycast1000(benchmark::State& state) {
    Stage stage;
    std::vector<Vec3> origins, directions;
    for (int i = 0; i < kQueries; ++i) {
        // Rays start 1 m above the ground, among the obstacles and walkers, and are prepared
        // outside the timing like their directions.
        origins.push_back({Stage::Spot(), 1.0f, Stage::Spot()});
        Vec2 d = Random::InsideUnitCircle();
        directions.push_back({d.x, Random::Range(-0.1f, 0.1f), d.y});
    }
    RaycastHit hit;
    size_t hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kQueries; ++i)
            hits += Physics::Raycast(origins[i], directions[i], hit, 20.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    // The share of rays that hit something, over all iterations. A ratio near zero would mean that
    // the time covers mostly misses.
    state.counters["hit_ratio"] =
        static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kQueries);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep(benchmark::State& state) {
    Stage stage;
    PhysicsWorld& physics = Physics::Current();
    int step = 0;
    // Calls the physics step directly, without the rest of a world frame. Steering is timed along
    // with it, as it must set the velocities before each step.
    for (auto _ : state) {
        stage.Steer(step++);
        physics.OnFixedStep(static_cast<float>(kFixedStep));
    }
    // Walkers still standing on the ground at the end: all of them, or the figure flatters.
    int standing = 0;
    // The capsule is centred on the body, so a standing walker's position lies well above 0.5,
    // while one that fell through or off the ground drops below it.
    for (Rigidbody* w : stage.walkers) standing += w->Position().y > 0.5f ? 1 : 0;
    state.counters["standing"] = standing;
    state.counters["walkers"] = static_cast<double>(stage.walkers.size());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
