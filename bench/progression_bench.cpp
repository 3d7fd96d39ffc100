// A player's hit as the quest manager sees it (the context, the session log's DMGOUT line and the
// walk over every quest for a headshot), goal within 2 us; and a combat moment that none of 20
// carried glyphs fires on, goal within 0.2 us.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/storage.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"
#include "game/core/register_game_types.h"
#include "game/persistence/save_storage.h"
#include "game/player/player_manager.h"
#include "game/progression/glyph.h"
#include "game/progression/log_manager.h"
#include "game/progression/quest_manager.h"

namespace {

// Sets up the world both benchmarks run in: five managers using the real content tables, a hero
// with a weapon, and one enemy. The constructor leaves everything loaded and stepped, so a
// benchmark can start timing at once through player and enemy.
class Field {
public:
    Field() : _storage(std::filesystem::temp_directory_path() / "progression_bench") {
        std::filesystem::create_directories(_storage.Directory());
        game::SaveStorage::Set(&_storage);
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        engine::Random::Seed(5);
        // Loaded before the managers are created, since the CoreManager below asks for its tables
        // by name.
        engine::Content::Current().Load(std::filesystem::path(VG_SOURCE_DIR) / "content");
        engine::Scene* scene = _world.CreateScene("S_Bench", false);
        engine::Json managers = engine::Json::array();
        engine::Json children = engine::Json::array();
        for (const char* type :
             {"ProfileManager", "CoreManager", "PlayerManager", "QuestManager", "LogManager"}) {
            // The path list and the child objects grow in the same loop, so a type added to it
            // gets both its entry in _managers and the object that entry points at.
            managers.push_back(std::string("/Game/") + type);
            engine::Json component = {{"type", type}};
            if (std::string(type) == "CoreManager")
                component["_dataTables"] = {"GameConfigTable", "TalentsTable", "QuestsTable",
                                            "DifficultiesTable", "GlyphsTable"};
            // With the log manager enabled, the cost of logging is part of the measured hit.
            if (std::string(type) == "LogManager") component["_enabled"] = true;
            children.push_back({{"name", type}, {"components", {component}}});
        }
        Add({{"name", "Game"},
             {"components", {{{"type", "Game"}, {"_managers", managers}}}},
             {"children", children}},
            scene);
        // The hero is built outside the bench scene and handed to the player manager further down,
        // once that scene has started.
        engine::SceneObject* hero =
            Add({{"name", "Hero"},
                 {"components", {{{"type", "Character"}, {"Name", "Hero"}}}},
                 {"children",
                  {{{"name", "Gun"},
                    {"components",
                     {{{"type", "SphereCollider"}, {"_isTrigger", true}},
                      {{"type", "Weapon"}, {"Name", "@WPN_RIFLE"}, {"_maxAmmo", 40}}}}}}}},
                nullptr);
        // Owner 1 is set here, while the hero's JSON leaves Owner at its default.
        enemy = Add({{"name", "Grunt"},
                     {"components", {{{"type", "Character"}, {"Name", "Grunt"}, {"Owner", 1}}}}},
                    scene)
                    ->GetComponent<game::Character>();
        _world.StartScene(scene);
        _world.StepFrames(2);
        // The managers have run two steps by now. Two more follow before player is read back from
        // the player manager, so the benchmarks use the character it holds.
        game::Game::Player()->Load(hero->GetComponent<game::Character>());
        _world.StepFrames(2);
        player = game::Game::Player()->Character();
    }
    // The body runs before the members are destroyed, so SaveStorage lets go of _storage while it
    // still exists.
    ~Field() { game::SaveStorage::Set(nullptr); }

    engine::SceneObject* Add(const engine::Json& json, engine::Scene* scene) {
        engine::LoadErrors errors;
        engine::ObjectReader reader("bench", &engine::Content::Current(), errors);
        engine::SceneObject* root = reader.Create(json, scene);
        reader.ReadFields();
        return root;
    }
    void Step() { _world.StepFrames(1); }

    // Both point at components living in _world, so they must not be used after the Field is gone.
    game::Character* player = nullptr;
    game::Character* enemy = nullptr;

private:
    // Members are destroyed in reverse order: the world goes first, while the storage is still
    // there.
    engine::Storage _storage;
    engine::World _world;
};

void BM_PlayersHitInTheQuestManager(benchmark::State& state) {
    Field field;
    // Built once outside the loop, so the timing covers raising the event and not constructing it.
    const game::CharacterDamagedEvent hit(field.enemy, field.player, 12.5f, game::DamageType::Base,
                                          engine::Vec3(0), 1, true);
    int lines = 0;
    for (auto _ : state) {
        game::GameEvents::Raise(hit);
        // Each hit can add to the session log, so it is emptied after every 4096 hits to stop it
        // growing for the whole run. The clock is paused meanwhile, and doing this rarely keeps
        // the overhead of pausing small.
        if (++lines == 4096) {
            state.PauseTiming();
            game::Game::Log()->Clear();
            lines = 0;
            state.ResumeTiming();
        }
    }
    // The time depends on how many quests the content holds, so the count is reported beside it.
    state.counters["quests"] = game::Game::Quest()->Count();
}
BENCHMARK(BM_PlayersHitInTheQuestManager)->Unit(benchmark::kMicrosecond);

// The glyphs wait for Kill while the loop raises Tick, so what is timed is the cost of finding
// that none of them applies.
void BM_TwentyGlyphsNoneOnTheMoment(benchmark::State& state) {
    Field field;
    for (int i = 0; i < 20; ++i) {
        engine::SceneObject* o =
            field.Add({{"name", "G"},
                       {"components",
                        {{{"type", "SphereCollider"}, {"_isTrigger", true}},
                         {{"type", "Glyph"}, {"Name", "G"}, {"_trigger", "Kill"}}}}},
                      nullptr);
        field.player->Equip(o->GetComponent<game::Glyph>());
    }
    for (auto _ : state) field.player->TriggerGlyphs(game::GlyphTrigger::Tick);
    // Read back from the character instead of written as 20, so the counter would show it if fewer
    // glyphs were held.
    state.counters["glyphs"] = static_cast<double>(field.player->Glyphs().size());
}
// Nanoseconds suit the goal: 0.2 us is 200 ns.
BENCHMARK(BM_TwentyGlyphsNoneOnTheMoment)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
