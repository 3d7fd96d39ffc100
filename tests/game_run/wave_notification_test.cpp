#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/combat/character.h"
#include "game/persistence/session_manager.h"
#include "game/player/player_manager.h"
#include "game/run/stage_manager.h"
#include "tests/game_ui/game_ui_fixture.h"

namespace game::test {
namespace {

class WaveNotices : public GameUiTest {
protected:
    void SetUp() override { BootToMenu(); }

    static std::string Notice() { return TextAt("Game/UICanvas/ScreenNotification/View/Text"); }

    // The wave's enemies, once all have come, fall at once.
    void ClearWave() {
        StepSeconds(8);
        std::vector<Character*> enemies;
        engine::World::Current().ForEachLive([&](engine::Component& c) {
            if (auto* figure = dynamic_cast<Character*>(&c);
                figure && figure->CharacterOwner == CharacterOwner::Enemy && !figure->Dead())
                enemies.push_back(figure);
        });
        ASSERT_FALSE(enemies.empty());
        for (Character* enemy : enemies) enemy->Kill();
    }
};

TEST_F(WaveNotices, EachWaveOfTheWavesStageIsAnnouncedWithItsNumberAndTheCount) {
    ASSERT_TRUE(Game::Session()->New());
    StepUntil([] { return Game::Player()->Character() != nullptr; }, 600);
    ASSERT_TRUE(Game::Stage()->LoadIndex(2));  // the stage of three waves
    for (const char* wave : {"1/3", "2/3", "3/3"}) {
        StepUntil([&] { return Notice().find(wave) != std::string::npos; }, 900);
        ASSERT_NE(Notice().find(wave), std::string::npos) << Notice();
        ClearWave();
    }
    // The last wave down, the passage opens and no fourth wave is announced.
    StepSeconds(3);
    EXPECT_EQ(Notice().find("/3"), std::string::npos) << Notice();
}

}  // namespace
}  // namespace game::test
