// Forty enemies dying in one fixed step, ten coins each, on a walkable ground: the drops and the
// next step of the 400 pickups in flight. Goal: within 0.5 ms, and no allocation in the loot code
// once the pools are warm (what the event bus records for each death aside).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_settings.h"
#include "engine/nav/navigation_system.h"
#include "game/combat/character.h"
#include "game/core/register_game_types.h"
#include "game/loot/drop_table.h"
#include "game/loot/loot_manager.h"
#include "game/loot/pickups.h"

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

constexpr int kEnemies = 40;

class Field {
public:
    Field() {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        engine::Random::Seed(11);
        engine::Content::Current().Load(std::filesystem::path(VG_SOURCE_DIR) / "content");
        auto table = std::make_unique<game::DropTable>();
        table->GoldChance = 1;
        table->GoldAmount = engine::Vec2(10, 10);
        drop = static_cast<game::DropTable*>(
            engine::Content::Current().Add("DT_Bench", "DropTable", std::move(table)));

        engine::NavGeometry ground;
        ground.AddBox(engine::NavSurface::Walkable, {0, -0.5f, 0}, {30, 0.5f, 30});
        _world.EnsureSystem<engine::NavigationSystem>().Build(ground, engine::NavSettings{});

        engine::Scene* scene = _world.CreateScene("S_Bench", false);
        engine::Json root = {{"name", "Game"},
                             {"components", {{{"type", "Game"}, {"_managers", {"/Game/Loot"}}}}},
                             {"children",
                              {{{"name", "Loot"},
                                {"components",
                                 {{{"type", "LootManager"},
                                   {"_lootReferences", {"LOOT_Gold", "LOOT_ItemContainer"}},
                                   {"_globalDropTable", "DT_Bench"}}}}}}}};
        Add(root, scene);
        for (int i = 0; i < kEnemies; ++i) {
            const float x = static_cast<float>(i % 8) * 6 - 21,
                        z = static_cast<float>(i / 8) * 6 - 12;
            engine::SceneObject* o = Add({{"name", "Enemy"},
                                          {"position", {x, 0, z}},
                                          {"components",
                                           {{{"type", "Character"},
                                             {"Owner", 1},
                                             {"CanBeRessurected", true},
                                             {"_bodySocket", {0, 1, 0}}}}}},
                                         scene);
            enemies.push_back(o->GetComponent<game::Character>());
        }
        _world.StartScene(scene);
        _world.StepFrames(2);
        loot = game::Game::Loot();
    }

    // Every enemy alive again and every pickup out of use, as between two fights.
    void Reset() {
        loot->ReleasePool();
        for (game::Character* enemy : enemies) enemy->Revive();
    }
    // The drops of the forty, through the loot manager alone.
    void Drops() {
        for (const game::Character* enemy : enemies)
            loot->Drop(enemy->BodySocket(), enemy->Owner().Position(), *drop);
    }
    void StepPickups() {
        for (game::Gold* coin : coins) coin->FixedUpdate();
    }
    void CollectCoins() { coins = loot->Pooled<game::Gold>(); }

    std::vector<game::Character*> enemies;
    std::vector<game::Gold*> coins;
    game::DropTable* drop = nullptr;
    game::LootManager* loot = nullptr;

private:
    engine::SceneObject* Add(const engine::Json& json, engine::Scene* scene) {
        engine::LoadErrors errors;
        engine::ObjectReader reader("bench", &engine::Content::Current(), errors);
        engine::SceneObject* root = reader.Create(json, scene);
        reader.ReadFields();
        return root;
    }

    engine::World _world;
};

// The loot code alone: forty drops and the step of the four hundred coins they throw.
void BM_FortyDropsOfTenCoins(benchmark::State& state) {
    Field field;
    field.Drops();  // the pool warms up: four hundred coins made once
    field.CollectCoins();
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        field.loot->ReleasePool();
        const long before = g_allocations.load();
        state.ResumeTiming();
        field.Drops();
        field.StepPickups();
        state.PauseTiming();
        allocations += g_allocations.load() - before;
        state.ResumeTiming();
    }
    state.counters["coins"] = static_cast<double>(field.loot->PooledCount<game::Gold>());
    state.counters["allocs/iteration"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FortyDropsOfTenCoins)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same through forty deaths: every listener of the death runs, the loot manager among them.
void BM_FortyDeathsOfTenCoins(benchmark::State& state) {
    Field field;
    for (game::Character* enemy : field.enemies) enemy->Kill();
    field.CollectCoins();
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        field.Reset();
        const long before = g_allocations.load();
        state.ResumeTiming();
        for (game::Character* enemy : field.enemies) enemy->Kill();
        field.StepPickups();
        state.PauseTiming();
        allocations += g_allocations.load() - before;
        state.ResumeTiming();
    }
    state.counters["allocs/iteration"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FortyDeathsOfTenCoins)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
