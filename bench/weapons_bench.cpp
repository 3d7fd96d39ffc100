// Projectiles in flight on a stage like the game's (60 m x 60 m ground, 100 box obstacles, 60
// enemy figures walking about): 500 of them, a hundred of each kind, kept in the air by launching
// anew whatever ended. Goal: their fixed-step update and queries (launch sweeps included) within
// 1 ms per step. The physics step and the routines that carry beams and swings are timed apart.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/combat/character.h"
#include "game/combat/projectile.h"
#include "game/combat/weapon.h"
#include "game/core/register_game_types.h"

namespace {

using game::Character;
using game::Projectile;
using game::Weapon;

// Half the side of the ground, which reaches from -30 to 30 on x and z.
constexpr float kHalfStage = 30.0f;
// With the five weapons below this makes 500 projectiles. Both benchmarks launch until each weapon
// has at least this many.
constexpr int kPerKind = 100;
// The order matters: the same index picks the shooter, its weapon and the list in Flying().
const char* const kWeapons[] = {"WPN_Rifle", "WPN_Railgun", "WPN_Launcher", "WPN_GrenadeLauncher",
                                "WPN_Blade"};

// Gives -28 to 28, which keeps centres 2 m inside the edge of the ground.
float Spot() {
    return engine::Random::Range(-kHalfStage + 2, kHalfStage - 2);
}

// Owns the world and everything in it. The constructor builds the stage completely, so a benchmark
// that creates it before its loop pays nothing for it in the measured time. The walkers, shooters
// and weapons are plain pointers into that world and are of use only while the stage lives.
class Stage {
public:
    Stage() {
        // Types are registered before the content is loaded and before objects are read, because
        // the JSON below names its components by type.
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        // A fixed seed, set before the first Spot(), makes the layout of obstacles and figures
        // repeat from run to run.
        engine::Random::Seed(2024);
        engine::Content::Current().Load(std::filesystem::path(VG_SOURCE_DIR) / "content");
        _scene = _world.CreateScene("S_Bench", false);
        // The box is 1 m thick and centred at -0.5, so its top lies at y = 0, where the figures
        // stand.
        Add({{"name", "Ground"},
             {"position", {0, -0.5, 0}},
             {"components", {{{"type", "BoxCollider"}, {"_size", {60, 1, 60}}}}}});
        for (int i = 0; i < 100; ++i) {
            const engine::Vec3 size{engine::Random::Range(1.0f, 3.0f),
                                    engine::Random::Range(1.0f, 3.0f),
                                    engine::Random::Range(1.0f, 3.0f)};
            // Half the height as the centre puts the box on the ground: one 2 m high is centred at
            // y = 1 and spans 0 to 2.
            Add({{"name", "Obstacle"},
                 {"position", {Spot(), size.y * 0.5f, Spot()}},
                 {"components", {{{"type", "BoxCollider"}, {"_size", {size.x, size.y, size.z}}}}}});
        }
        // Walkers belong to owner 1 and carry no weapon; the shooters below belong to owner 0 and
        // carry one each.
        for (int i = 0; i < 60; ++i)
            walkers.push_back(Figure(fmt::format("Enemy{}", i), 1, {Spot(), 0, Spot()}, ""));
        for (const char* w : kWeapons) shooters.push_back(Figure(w, 0, {Spot(), 0, Spot()}, w));
        _world.StartScene(_scene);
        _world.StepFrames(30);
        // The weapons are asked for only once the scene has started and run its 30 frames, and
        // they are kept in the order of kWeapons.
        for (Character* c : shooters) weapons.push_back(c->ActiveWeapon());
    }

    engine::World& World() { return _world; }

    // Every pooled projectile, by the weapon that launched it.
    std::vector<std::vector<Projectile*>> Flying() const {
        // There is one list per weapon even when nothing flies, so callers can index by weapon.
        // Without a kept scene or a "Projectiles" root all lists stay empty, and the refill then
        // launches the full number.
        std::vector<std::vector<Projectile*>> byWeapon(weapons.size());
        std::vector<Projectile*> all;
        if (engine::Scene* kept = _world.KeptScene())
            if (engine::SceneObject* root = kept->FindRoot("Projectiles"))
                root->GetComponentsInChildren(all, true);
        for (Projectile* p : all)
            for (size_t i = 0; i < weapons.size(); ++i)
                if (p->Weapon() == weapons[i] && p->Owner().ActiveSelf()) byWeapon[i].push_back(p);
        return byWeapon;
    }

    // Fires from a random spot 1 m up in a random level direction, wherever the weapon's shooter
    // stands.
    void Launch(size_t weapon) {
        Weapon* w = weapons[weapon];
        const engine::Vec3 from{Spot(), 1.0f, Spot()};
        w->LaunchSingle(from, engine::Euler(0, engine::Random::Range(0.0f, 360.0f), 0), 0, 1);
    }

    std::vector<Character*> walkers;
    std::vector<Character*> shooters;
    std::vector<Weapon*> weapons;

private:
    // Create makes the objects in the scene first; the root is handed back only after ReadFields
    // has run too.
    engine::SceneObject* Add(const engine::Json& json) {
        engine::LoadErrors errors;
        engine::ObjectReader reader("bench", &engine::Content::Current(), errors);
        engine::SceneObject* root = reader.Create(json, _scene);
        reader.ReadFields();
        return root;
    }
    // Without gravity and with x and z rotation locked, a figure stays upright at its height. The
    // capsule is 1.8 m high and centred at 0.9, so its foot is at y = 0. Health of 1e30 keeps hits
    // from wearing the figures down during a run.
    Character* Figure(const std::string& name, int owner, engine::Vec3 at, const char* weapon) {
        engine::Json json = {{"name", name},
                             {"position", {at.x, at.y, at.z}},
                             {"components",
                              {{{"type", "Rigidbody"},
                                {"_useGravity", false},
                                {"_lockRotationX", true},
                                {"_lockRotationZ", true}},
                               {{"type", "CapsuleCollider"},
                                {"_center", {0, 0.9, 0}},
                                {"_radius", 0.4},
                                {"_height", 1.8}},
                               {{"type", "Character"},
                                {"Name", name},
                                {"Owner", owner},
                                {"_maxHealth", 1e30},
                                {"_maxShield", 0},
                                {"_bodySocket", {0, 1, 0}},
                                {"_headSocket", {0, 1.6, 0}},
                                {"_headSize", 0.25}}}},
                             {"children", engine::Json::array()}};
        // An empty weapon name leaves the figure without a child object.
        if (*weapon)
            json["children"].push_back(
                {{"name", "Gun"}, {"template", weapon}, {"position", {0, 1, 0}}});
        return Add(json)->GetComponent<Character>();
    }

    engine::World _world;
    engine::Scene* _scene = nullptr;
};

void BM_FiveHundredProjectilesFixedStep(benchmark::State& state) {
    Stage stage;
    long steps = 0;
    double inFlight = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Counting what still flies is bookkeeping, so it stays outside the timed part.
        auto flying = stage.Flying();
        state.ResumeTiming();
        // Refill what ended: the launches (the beams' sweeps, the missiles' locks) count.
        for (size_t w = 0; w < flying.size(); ++w)
            for (size_t n = flying[w].size(); n < static_cast<size_t>(kPerKind); ++n)
                stage.Launch(w);
        state.PauseTiming();
        // Taken again because the first lists lack the projectiles just launched.
        flying = stage.Flying();
        state.ResumeTiming();
        for (auto& kind : flying)
            for (Projectile* p : kind) {
                // Adds one per projectile and step, so dividing by the steps at the end gives the
                // average number updated in a step.
                inFlight += 1;
                p->FixedUpdate();
            }
        state.PauseTiming();
        // Physics for the grenades, routines for the beams and the blades.
        for (size_t i = 0; i < stage.walkers.size(); ++i) {
            // Each walker turns 0.01 rad per step and runs 0.01 rad ahead of the one before it.
            // Walker 10 starts at 0.1 rad, and sine and cosine keep the direction at length 1.
            const float a = 0.01f * static_cast<float>(steps + static_cast<long>(i));
            stage.walkers[i]->Move({std::sin(a), 0, std::cos(a)});
        }
        stage.World().FixedStep();
        ++steps;
        state.ResumeTiming();
    }
    state.counters["in_flight"] = steps ? inFlight / static_cast<double>(steps) : 0;
}
// The fixed count makes the run cover 500 steps, and the reported time is milliseconds per step.
BENCHMARK(BM_FiveHundredProjectilesFixedStep)->Unit(benchmark::kMillisecond)->Iterations(500);

// The whole fixed step of that stage, physics and routines included, for scale.
void BM_FiveHundredProjectilesWorldStep(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        // The refill is paused here, so unlike in the benchmark above the launches are not part of
        // the time. The walkers are not steered either.
        state.PauseTiming();
        auto flying = stage.Flying();
        for (size_t w = 0; w < flying.size(); ++w)
            for (size_t n = flying[w].size(); n < static_cast<size_t>(kPerKind); ++n)
                stage.Launch(w);
        state.ResumeTiming();
        stage.World().FixedStep();
    }
}
BENCHMARK(BM_FiveHundredProjectilesWorldStep)->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace

// Expands to main(), so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
