#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/scene/scene_manager.h"
#include "game/core/register_game_types.h"
#include "game/persistence/session_manager.h"
#include "game/run/stage_manager.h"
#include "tests/game_core/game_root_fixture.h"

namespace game {
namespace {

const std::string kContent = std::string(VG_SOURCE_DIR) + "/content";

// The install order the designer set: the game scene's `_managers`, whose children are named after
// their classes.
std::vector<std::string> DesignedOrder() {
    std::ifstream file(kContent + "/scenes/S_Game.json");
    const auto scene = nlohmann::json::parse(file);
    std::vector<std::string> order;
    for (const auto& path : scene["objects"][0]["components"][0]["_managers"])
        order.push_back(path.get<std::string>().substr(std::string("/Game/").size()));
    return order;
}

class BootScenario : public test::GameRootTest {
protected:
    BootScenario() {
        engine::RegisterEngineTypes();
        RegisterGameTypes();
    }

    std::vector<std::string> InstalledInOrder() const {
        std::vector<std::string> installed;
        for (const auto& line : log.Lines()) {
            const std::string prefix = "[Game] ", suffix = " installed";
            if (line.rfind(prefix, 0) == 0 && line.size() > prefix.size() + suffix.size() &&
                line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
                installed.push_back(
                    line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
        }
        return installed;
    }
};

TEST_F(BootScenario, BootSceneLoadsTheGameSceneAndInstallsEveryManagerInOrder) {
    const engine::LoadErrors problems = engine::Content::Current().Load(kContent);
    ASSERT_TRUE(problems.Empty()) << problems.Summary();
    // Accepted earlier: a first start's terms dialogue would pause the game and its ticks.
    storage.Write("Player.save", R"({"TermsAndConditions": true})");
    auto& scenes = engine::SceneManager::Current();
    ASSERT_NE(scenes.LoadScene("S_Boot"), nullptr);

    for (int frame = 0; frame < 60 && !Game::Installed(); ++frame) world.StepFrames(1);
    ASSERT_TRUE(Game::Installed());

    const std::vector<std::string> order = DesignedOrder();
    EXPECT_EQ(order.size(), 18u);  // every manager class of the game
    EXPECT_EQ(InstalledInOrder(), order);
    EXPECT_TRUE(log.Contains("[Game] GameInstalledEvent raised"));
    EXPECT_EQ(log.Errors(), 0);

    // The game scene replaced the boot scene, and the root left it to survive what comes next.
    EXPECT_EQ(scenes.GetSceneByName("S_Boot"), nullptr);
    EXPECT_NE(scenes.GetSceneByName("S_Game"), nullptr);
    EXPECT_NE(Game::Profile(), nullptr);
    EXPECT_NE(Game::Core(), nullptr);
    EXPECT_EQ(Game::Stage()->Owner().GetScene(), world.KeptScene());

    world.StepFrames(4 * 60);
    EXPECT_TRUE(log.Contains("Second tick 3"));
}

}  // namespace
}  // namespace game
