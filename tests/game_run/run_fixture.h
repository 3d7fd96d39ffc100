#pragma once

#include <string>

#include "engine/assets/content.h"
#include "engine/scene/scene_manager.h"
#include "game/core/tables/stages_table.h"
#include "game/run/objective_manager.h"
#include "game/run/stage_manager.h"
#include "tests/game_player/player_fixture.h"

namespace game::test {

// A game root with the shipped content loaded, a stage manager and an objective manager, and a
// stages table of the test's own over the shipped scenes.
class RunTest : public PlayerTest {
protected:
    RunTest() {
        engine::Content::Current().Load(std::string(VG_SOURCE_DIR) + "/content");
        stages = AddAsset<StagesTable>("TestStages", "StagesTable");
        stages->Stages = {{"S_Forest1", "", "@HUB", 0},
                          {"S_Forest2", "", "@ONE", 1},
                          {"S_Forest3", "", "@TWO", 2},
                          {"S_Forest4", "", "@BOSS", 3}};
        engine::Json json = RootJson({"CoreManager", "StageManager", "ObjectiveManager"});
        json["children"][0]["components"][0]["_dataTables"] = {"TestStages"};
        engine::Scene* scene = world.CreateScene("S_Test", false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        reader.Create(json, scene);
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
        stage = Game::Stage();
        objectives = Game::Objective();
    }

    // Frames until the stage manager has loaded and faded back in.
    // Until the load and the fade that follows it are over.
    void Settle() {
        for (int i = 0; i < 600 && (stage->Loading() || stage->LoadPending()); ++i)
            world.StepFrames(1);
        for (int i = 0; i < 600 && Game::SimulationHeld(); ++i) world.StepFrames(1);
        world.StepFrames(30);
    }

    StagesTable* stages = nullptr;
    StageManager* stage = nullptr;
    ObjectiveManager* objectives = nullptr;
};

}  // namespace game::test
