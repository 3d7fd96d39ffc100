#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/core/events/player_events.h"
#include "game/core/tables/wave_presets_table.h"
#include "game/run/enemy_spawn_preset.h"
#include "game/run/stage_controller.h"
#include "tests/game_player/player_fixture.h"

namespace game::test {
namespace {

// A waves stage of one wave of three enemies, which come one by one at one spawn point, and a
// game root with the managers a stage reports to.
class WaveTest : public PlayerTest {
protected:
    WaveTest() {
        engine::SceneObject* grunt = Template(
            {{"name", "Grunt"}, {"components", {{{"type", "Character"}, {"Owner", "Enemy"}}}}});
        auto* three = AddAsset<EnemySpawnPreset>("Three", "EnemySpawnPreset");
        three->EnemySpawns = {{grunt->GetComponent<Character>(), 3, 3}};
        auto* waves = AddAsset<WavePresetsTable>("TestWaves", "WavePresetsTable");
        waves->Waves = {three};
        engine::Json root = RootJson({"CoreManager", "StageManager", "ObjectiveManager"});
        root["children"][0]["components"][0]["_dataTables"] = {"TestWaves"};
        Build(root);
        stage =
            Build({{"name", "Stage"},
                   {"components",
                    {{{"type", "StageController"},
                      {"Type", "Waves"},
                      {"_spawns", {"Three"}},
                      {"_spawnSettings", {{{"SpawnPoint", "/Stage/Point"}, {"Chase", false}}}},
                      {"_spawnTime", 0.2}}}},
                   {"children", {{{"name", "Point"}, {"components", {{{"type", "SpawnPoint"}}}}}}}})
                ->GetComponent<StageController>();
        world.StepFrames(1);
        // No player manager here: the stage begins on the word that the player is in.
        GameEvents::Raise(PlayerLoadedEvent(nullptr));
    }

    std::vector<Character*> Enemies() const {
        std::vector<Character*> out;
        engine::World::Current().ForEachLive([&](engine::Component& c) {
            if (auto* figure = dynamic_cast<Character*>(&c);
                figure && figure->CharacterOwner == CharacterOwner::Enemy && !figure->Dead())
                out.push_back(figure);
        });
        return out;
    }

    StageController* stage = nullptr;
};

TEST_F(WaveTest, AWaveIsNotClearedWhileSomeOfItsEnemiesHaveStillToCome) {
    ASSERT_TRUE(stage->Begun());
    EXPECT_EQ(stage->PendingSpawns(), 3);
    for (int i = 0; i < 120 && Enemies().empty(); ++i) world.StepFrames(1);
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(stage->PendingSpawns(), 2);

    // The only one here falls before the others come.
    Enemies().front()->Kill();
    world.StepFrames(1);
    EXPECT_FALSE(stage->Cleared()) << "two are still to come";

    StepSeconds(2);
    const std::vector<Character*> rest = Enemies();
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(stage->PendingSpawns(), 0);
    rest[0]->Kill();
    EXPECT_FALSE(stage->Cleared());
    rest[1]->Kill();
    EXPECT_TRUE(stage->Cleared());
}

}  // namespace
}  // namespace game::test
