// The combat hot paths: one hit through the damage pipeline, and the fixed step of a crowd of
// characters carrying buffs. Goals: a hit with four listeners at most 1 us; the fixed step of 100
// characters with five buffs each at most 0.3 ms.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/combat/buff.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"
#include "game/core/register_game_types.h"

namespace {

using game::Character;

// As a HUD, a sound or a quest counter listen to hits.
struct DamageListener : engine::Object {
    float total = 0;
    void OnDamaged(const game::CharacterDamagedEvent& e) { total += e.Amount; }
};

// A scene of figures made from object JSON, as content makes them.
class Arena {
public:
    Arena() {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        engine::Random::Seed(1);
        _scene = _world.CreateScene("S_Bench", false);
    }

    Character* Add(const std::string& name, int owner, engine::Vec3 at, float health) {
        const engine::Json json = {
            {"name", name},
            {"position", {at.x, at.y, at.z}},
            {"components",
             {{{"type", "Rigidbody"}, {"_useGravity", false}},
              {{"type", "CapsuleCollider"}, {"_radius", 0.4}, {"_height", 1.8}},
              {{"type", "Character"},
               {"Name", name},
               {"Owner", owner},
               {"_maxHealth", health},
               {"_maxShield", 50},
               {"_shieldRechargeRate", 0.2},
               {"_bodySocket", {0, 1, 0}},
               {"_headSocket", {0, 1.6, 0}},
               {"_headSize", 0.25}}}}};
        engine::LoadErrors errors;
        engine::ObjectReader reader("bench", &engine::Content::Current(), errors);
        engine::SceneObject* root = reader.Create(json, _scene);
        reader.ReadFields();
        return root->GetComponent<Character>();
    }
    void Start() { _world.StartScene(_scene); }
    engine::World& World() { return _world; }

private:
    engine::World _world;
    engine::Scene* _scene = nullptr;
};

void BM_DealDamageFourListeners(benchmark::State& state) {
    Arena arena;
    Character* attacker = arena.Add("Attacker", 1, {5, 0, 0}, 100);
    Character* target = arena.Add("Target", 0, {0, 0, 0}, 1e30f);
    arena.Start();
    std::vector<DamageListener> listeners(4);
    for (auto& l : listeners)
        game::GameEvents::Subscribe<game::CharacterDamagedEvent>(&l, &DamageListener::OnDamaged);
    const engine::Vec3 point = target->BodySocket();
    long hits = 0;
    for (auto _ : state) {
        target->DealDamage(attacker, 1, game::DamageType::Electric, point, 0, false);
        // Let the scheduler drop the recharge waits that each hit replaced.
        if (++hits % 4096 == 0) {
            state.PauseTiming();
            arena.World().StepFrames(1);
            state.ResumeTiming();
        }
    }
    for (auto& l : listeners)
        game::GameEvents::Unsubscribe<game::CharacterDamagedEvent>(&l, &DamageListener::OnDamaged);
    state.counters["listeners"] = static_cast<double>(
        game::GameEvents::ListenerCount<game::CharacterDamagedEvent>() + listeners.size());
}
BENCHMARK(BM_DealDamageFourListeners);

// Five buffs of the kinds a run gives: stats the step reads on every call.
void GiveBuffs(Character& c) {
    using game::CharacterStat;
    const CharacterStat stats[] = {CharacterStat::MaxSpeed, CharacterStat::DamageResistance,
                                   CharacterStat::HealthRegenPercent, CharacterStat::MaxHealth,
                                   CharacterStat::ShieldRechargeRate};
    for (CharacterStat s : stats)
        game::Buff::Create()
            ->SetPermanent(true)
            ->SetDuration(1e9f)
            ->AddCharacterStat(s, 0.1f)
            ->Apply(c);
}

void BM_FixedStepHundredCharactersFiveBuffs(benchmark::State& state) {
    Arena arena;
    std::vector<Character*> crowd;
    for (int i = 0; i < 100; ++i)
        crowd.push_back(
            arena.Add(fmt::format("C{}", i), i % 2,
                      {static_cast<float>(i % 10) * 3, 0, static_cast<float>(i / 10) * 3}, 100));
    arena.Start();
    for (Character* c : crowd) GiveBuffs(*c);
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (size_t i = 0; i < crowd.size(); ++i) {
            Character* c = crowd[i];
            // Half of them walk, half aim: both turning paths and the firing flags run.
            const float a = 0.01f * static_cast<float>(step + static_cast<int>(i));
            if (i % 2)
                c->SetTarget({std::cos(a), 0, std::sin(a)});
            else
                c->Move({std::sin(a), 0, std::cos(a)});
            c->FixedUpdate();
        }
    }
    state.counters["characters"] = static_cast<double>(crowd.size());
}
BENCHMARK(BM_FixedStepHundredCharactersFiveBuffs)->Unit(benchmark::kMillisecond);

// The same crowd through the whole world step (physics of 100 bodies included), for scale.
void BM_WorldFixedStepHundredCharacters(benchmark::State& state) {
    Arena arena;
    std::vector<Character*> crowd;
    for (int i = 0; i < 100; ++i)
        crowd.push_back(
            arena.Add(fmt::format("C{}", i), i % 2,
                      {static_cast<float>(i % 10) * 3, 0, static_cast<float>(i / 10) * 3}, 100));
    arena.Start();
    for (Character* c : crowd) GiveBuffs(*c);
    for (auto _ : state) {
        for (Character* c : crowd) c->Move({1, 0, 0});
        arena.World().FixedStep();
    }
}
BENCHMARK(BM_WorldFixedStepHundredCharacters)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
