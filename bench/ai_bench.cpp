// The busy stage played by the game's own classes: N enemy characters of the content (the dummy
// template) with their AI, lent navigation agents, movement and weapons hunt a player character
// moved along the workload's circle, on the workload's seeded level. Prints the mean and p99 of
// the whole step (the fixed step with everything it does, and its frame) beside the engine-only
// busy stage on the same layout. Goals: N = 40 at most 1 ms, N = 100 at most 2 ms per step.
// Each count runs twice: with the dummies' light proxies off, and with them on among 30 light
// volumes, whose fixed steps and trigger traffic should cost at most 0.1 ms a step more.
//
//   ai_bench                  N = 40 and 100, seed 12345, 3,000 steps
//   ai_bench 40 200           one count, a short run
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "bench/busy_stage/layout.h"
#include "bench/busy_stage/stage.h"
#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_scene_geometry.h"
#include "engine/nav/nav_settings.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/combat/ai.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"
#include "game/core/register_game_types.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Json;
using engine::Vec3;

engine::NavSettings StageNavSettings() {
    engine::NavSettings s;
    s.cellSize = 0.2f;
    s.cellHeight = 0.2f;
    s.agentRadius = 0.4f;
    s.agentHeight = 1.8f;
    s.stepHeight = 0.4f;
    s.maxSlope = 45;
    s.minRegionArea = 8 * 8 * s.cellSize * s.cellSize;
    s.mergeRegionArea = 20 * 20 * s.cellSize * s.cellSize;
    s.maxEdgeLength = 12;
    s.maxSimplificationError = 1.3f;
    s.detailSampleDistance = 6 * s.cellSize;
    s.detailSampleMaxError = 1 * s.cellHeight;
    return s;
}

// A circle of radius 4 m at 0.75 radians a second, thus 3 m/s and a lap in about 8.4 s. The height
// is 0 because the character's origin is at its feet; its capsule is raised by 0.9 instead.
Vec3 PlayerAt(double t) {
    return {static_cast<float>(4 * std::cos(0.75 * t)), 0,
            static_cast<float>(4 * std::sin(0.75 * t))};
}

// Moves the player along the circle before anything else of the step.
class Orbit : public engine::Component {
public:
    // Has to be set before the first fixed step, which uses it without a test.
    engine::SceneObject* player = nullptr;
    int step = 0;
    void FixedUpdate() override {
        // The count goes up first, so the first step already moves the player to t = 0.02 s; the
        // start position is t = 0. The factor 0.02 is the step length that goes with the 50 frames
        // a second set in RunGame.
        player->SetPosition(PlayerAt(++step * 0.02));
        // The body is given the same position as the object, so that the two agree within this
        // step.
        if (auto* body = player->GetComponent<engine::Rigidbody>())
            body->SetPosition(player->Position());
    }
};

// Fired volleys and the hits on the player.
struct Counts {
    // Counts the volleys of every shooter, but only the damage events whose target is the player.
    int fired = 0;
    int hits = 0;
    const game::Character* player = nullptr;
    void OnFired(const game::WeaponFiredEvent&) { ++fired; }
    void OnDamaged(const game::CharacterDamagedEvent& e) { hits += e.Target == player ? 1 : 0; }
};

// Takes a copy because it sorts, leaving the caller's samples in time order. The rank is rounded
// up and counted from one: for 200 samples the 99th percentile is rank 198, index 197. The list
// must not be empty.
double NearestRank(std::vector<double> values, double percent) {
    std::sort(values.begin(), values.end());
    const size_t rank = static_cast<size_t>(std::ceil(percent / 100.0 * values.size()));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// Builds objects from JSON in two passes: Create makes them, then ReadFields fills in their
// fields. Errors are looked at after both, and one is enough to end the program with code 2, so a
// run is not timed on a half-built scene. The content must be loaded first, since the reader looks
// things up in it.
engine::SceneObject* Create(const Json& json, engine::Scene* scene) {
    engine::LoadErrors errors;
    engine::ObjectReader reader("ai_bench", &engine::Content::Current(), errors);
    engine::SceneObject* root = reader.Create(json, scene);
    reader.ReadFields();
    if (!errors.Empty()) {
        std::fprintf(stderr, "%s\n", errors.Summary().c_str());
        std::exit(2);
    }
    return root;
}

// The position is the box's centre, so a box standing on the floor needs half its height as y.
void AddBox(engine::Scene* scene, Vec3 centre, Vec3 size, engine::Collider::NavRole role) {
    engine::SceneObject* o = engine::SceneObject::Create("Box", scene);
    o->SetPosition(centre);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetNavRole(role);
}

// The mean step in milliseconds.
double RunGame(const busy_stage::Layout& layout, int steps, bool lights) {
    engine::World world;
    // Seeded anew for each run, so that the dark and the lit run of a layout start from the same
    // random state.
    engine::Random::Seed(12345);
    // Templates live in the world: the content loads into each.
    const engine::LoadErrors errors =
        engine::Content::Current().Load(std::filesystem::path(VG_SOURCE_DIR) / "content");
    if (!errors.Empty()) {
        std::fprintf(stderr, "%s\n", errors.Summary().c_str());
        std::exit(2);
    }
    // The project's layers: the light sensors meet only each other.
    if (auto* physics = engine::Content::Current().Find<engine::PhysicsSettings>("PhysicsSettings"))
        engine::Physics::ApplySettings(*physics);
    engine::Scene* scene = world.CreateScene("S_BusyStage", false);
    // One metre thick and centred at -0.5, which puts the walking surface at y = 0.
    AddBox(scene, {0, -0.5f, 0}, {60, 1, 60}, engine::Collider::NavRole::Walkable);
    // Walls centred at 30.5 and 1 m thick have their inner faces at 30, the floor's edge; the
    // length of 62 closes the corners.
    for (float side : {-1.0f, 1.0f}) {
        AddBox(scene, {side * 30.5f, 1, 0}, {1, 2, 62}, engine::Collider::NavRole::Obstacle);
        AddBox(scene, {0, 1, side * 30.5f}, {62, 2, 1}, engine::Collider::NavRole::Obstacle);
    }
    for (const busy_stage::Obstacle& o : layout.obstacles)
        AddBox(scene, {static_cast<float>(o.cx), 1, static_cast<float>(o.cz)},
               {static_cast<float>(o.w), 2, static_cast<float>(o.d)},
               engine::Collider::NavRole::Obstacle);
    // The path in _managers is spelled from the object names given here, so renaming Game or
    // Agents means changing it too.
    Create({{"name", "Game"},
            {"components", {{{"type", "Game"}, {"_managers", {"/Game/Agents"}}}}},
            {"children",
             {{{"name", "Agents"}, {"components", {{{"type", "NavigationAgentManager"}}}}}}}},
           scene);
    // Starts at (4, 0, 0), the circle's point for t = 0. The body is kinematic because Orbit
    // places it, and the huge health keeps hits from ending the hunt during a run. The capsule's
    // centre and the body socket are at half the height of 1.8.
    engine::SceneObject* player = Create({{"name", "Player"},
                                          {"position", {4, 0, 0}},
                                          {"components",
                                           {{{"type", "Rigidbody"}, {"_isKinematic", true}},
                                            {{"type", "CapsuleCollider"},
                                             {"_center", {0, 0.9, 0}},
                                             {"_radius", 0.4},
                                             {"_height", 1.8}},
                                            {{"type", "Character"},
                                             {"Name", "Player"},
                                             {"Owner", 0},
                                             {"_maxHealth", 1e9},
                                             {"_maxShield", 0},
                                             {"_bodySocket", {0, 0.9, 0}}}}}},
                                         scene);
    // Orbit is a class of this bench alone, so it is added in code and not named in the JSON.
    Create({{"name", "Orbit"}, {"components", Json::array()}}, scene)
        ->AddComponent<Orbit>()
        ->player = player;
    // One description shared by all enemies. Spawns lie within 29 m of the centre on each axis and
    // the player 4 m from it, so they are at most about 45 m apart and a search range of 100
    // covers the whole arena.
    const Json ai = {{"type", "AI"},
                     {"_type", 1},
                     {"_chaseRange", 0.5},
                     {"_searchRange", 100},
                     {"_idleTime", {0.5, 1}},
                     {"_roamRange", {1, 2}},
                     {"_tauntTime", 0.3},
                     {"_aimSpeed", 8},
                     {"_attackTime", {1, 2}},
                     {"_dodgeChance", 0.1},
                     {"_repositionChance", 0.2},
                     {"_repositionRange", {1.5, 3}},
                     {"_avoidanceRadius", 1},
                     {"_avoidancePushScale", 1.5},
                     {"_smoothSteeringTarget", 8}};
    // Each enemy starts from the Dummy template, with the AI added and the light proxy child
    // switched on or off by the run's lights argument.
    for (const busy_stage::Spawn& s : layout.spawns)
        Create({{"name", "Enemy"},
                {"template", "Dummy"},
                {"position", {s.x, 0, s.z}},
                {"components", {ai}},
                {"children", {{{"name", "Model/LightProxy"}, {"active", lights}}}}},
               scene);
    // Thirty torches over the arena, six by five, each reaching 6 m.
    for (int i = 0; lights && i < 30; ++i)
        Create({{"name", "Torch"},
                {"position", {-25 + 10 * (i % 6), 2, -20 + 10 * (i / 6)}},
                {"components",
                 {{{"type", "Light"}, {"_color", {1, 0.6, 0.3, 1}}, {"_range", 6}},
                  {{"type", "SphereCollider"}, {"_isTrigger", true}},
                  {{"type", "LightVolume"}}}}},
               scene);

    // The mesh is built from the scene's colliders, so this comes after the floor, walls and
    // obstacles have been added.
    world.StartScene(scene);
    world.SetActiveScene(scene);
    if (!world.EnsureSystem<engine::NavigationSystem>().Build(engine::GatherNavGeometry(*scene),
                                                              StageNavSettings())) {
        std::fprintf(stderr, "the navigation mesh did not build\n");
        std::exit(2);
    }
    // One fixed step per frame, so that a frame is a step.
    engine::Time::SetTargetFrameRate(50);
    Counts counts;
    // The pointer has to be in place before the first event, as OnDamaged compares each target
    // with it.
    counts.player = player->GetComponent<game::Character>();
    game::GameEvents::Subscribe<game::WeaponFiredEvent>(&counts, &Counts::OnFired);
    game::GameEvents::Subscribe<game::CharacterDamagedEvent>(&counts, &Counts::OnDamaged);
    // An untimed frame takes the one-off work of the first step. Its events still count, since the
    // handlers are already subscribed.
    world.StepFrames(1);

    std::vector<double> seconds;
    // Room for all samples up front, so that storing one does not allocate between steps.
    seconds.reserve(static_cast<size_t>(steps));
    for (int k = 0; k < steps; ++k) {
        const Clock::time_point start = Clock::now();
        world.StepFrames(1);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    // The handlers hold the address of a local variable, so they must be gone before this function
    // returns.
    game::GameEvents::Unsubscribe<game::WeaponFiredEvent>(&counts, &Counts::OnFired);
    game::GameEvents::Unsubscribe<game::CharacterDamagedEvent>(&counts, &Counts::OnDamaged);

    // Measured once, at the end of the run. Only root objects are looked at, which is where the
    // enemies were created; the player is a root too but has no AI, so it is passed over. The mean
    // divides by the number of spawns, which has to be above zero.
    double distance = 0;
    int hunting = 0;
    for (auto& root : scene->Roots())
        if (auto* a = root->GetComponent<game::AI>()) {
            distance += glm::distance(root->Position(), player->Position());
            hunting += a->Enemy() == counts.player ? 1 : 0;
        }
    const double wall = std::accumulate(seconds.begin(), seconds.end(), 0.0);
    const int n = static_cast<int>(layout.spawns.size());
    std::printf(
        "game  N=%d lights=%s step_ms_mean=%.4f p99=%.4f p50=%.4f max=%.4f fired=%d hits=%d "
        "hunting=%d mean_player_dist=%.2f wall_s=%.3f steps=%d\n",
        n, lights ? "on " : "off", wall * 1000 / steps, NearestRank(seconds, 99) * 1000,
        NearestRank(seconds, 50) * 1000, *std::max_element(seconds.begin(), seconds.end()) * 1000,
        counts.fired, counts.hits, hunting, distance / n, wall, steps);
    // Main subtracts the dark run's mean from the lit run's.
    return wall * 1000 / steps;
}

// Runs the engine-only stage on the same layout with dynamic bodies and prints its mean and p99
// under the same percentile rule, so the lines can be compared directly.
void RunEngine(const busy_stage::Layout& layout, int steps) {
    const busy_stage::RunResult r = busy_stage::Run(layout, busy_stage::Movement::Dynamic, steps);
    const double wall = std::accumulate(r.stepSeconds.begin(), r.stepSeconds.end(), 0.0);
    std::printf("engine N=%zu step_ms_mean=%.4f p99=%.4f (bench/busy_stage, dynamic bodies)\n",
                layout.spawns.size(), wall * 1000 / steps, NearestRank(r.stepSeconds, 99) * 1000);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts{40, 100};
    int steps = 3000;
    // A single count replaces both defaults. Steps are held to at least 1, because the mean
    // divides by them and the percentiles need a sample; text that is no number reads as 0 and
    // becomes 1.
    if (argc > 1) counts = {std::atoi(argv[1])};
    if (argc > 2) steps = std::max(1, std::atoi(argv[2]));
    // Both sets of types are registered before the first run, because the content and the JSON
    // name components by type.
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    for (int n : counts) {
        const busy_stage::Layout layout = busy_stage::Generate(12345, n);
        // Both runs use one layout, so the difference of their means is the cost of the lights:
        // 1.00 ms dark and 1.08 ms lit would give 0.08, within the goal.
        const double dark = RunGame(layout, steps, false);
        const double lit = RunGame(layout, steps, true);
        std::printf("lights N=%d proxies_and_volumes_ms_per_step=%.4f (goal at most 0.1)\n", n,
                    lit - dark);
        RunEngine(layout, steps);
        // Puts out the finished count's lines now, even when the output is a buffered pipe.
        std::fflush(stdout);
    }
    return 0;
}
