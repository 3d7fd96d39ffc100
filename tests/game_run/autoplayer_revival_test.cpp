#include <gtest/gtest.h>

#include <string>

#include "game/combat/character.h"
#include "game/core/events/player_events.h"
#include "game/core/launch_options.h"
#include "game/player/player_manager.h"
#include "game/run/autoplay/autoplayer.h"
#include "game/run/stage_manager.h"
#include "tests/game_ui/game_ui_fixture.h"

namespace game {
namespace {

// The shipped game started with --new-run --autoplay, its hero killed in the first stage: the
// built-in player must answer the revival dialogue, which pauses the game, so the run goes on or
// ends instead of waiting for good.
class AutoplayerRevival : public test::GameUiTest {
protected:
    AutoplayerRevival() {
        GameEvents::Subscribe<PlayerDefeatedEvent>(this, &AutoplayerRevival::OnDefeated);
        GameEvents::Subscribe<EssenceRevivalEvent>(this, &AutoplayerRevival::OnRevival);
    }
    ~AutoplayerRevival() override {
        GameEvents::Unsubscribe<PlayerDefeatedEvent>(this, &AutoplayerRevival::OnDefeated);
        GameEvents::Unsubscribe<EssenceRevivalEvent>(this, &AutoplayerRevival::OnRevival);
        LaunchOptions::NewRun = false;
    }

    void OnDefeated(const PlayerDefeatedEvent&) { ++defeats; }
    void OnRevival(const EssenceRevivalEvent&) { ++revivals; }

    // Into the first stage with the essence given, then the hero falls.
    void StartAndDie(int essence) {
        storage.Write("Player.save", R"({"TermsAndConditions": true, "Essence": )" +
                                         std::to_string(essence) + "}");
        LaunchOptions::NewRun = true;
        Autoplayer::AttachTo(world);
        Boot();
        StageManager* stage = Game::Stage();
        StepUntil(
            [&] {
                return Game::Player()->Character() && !stage->Loading() && !stage->LoadPending();
            },
            1200);
        hero = Game::Player()->Character();
        ASSERT_NE(hero, nullptr);
        // The shipped configuration gives a run one revival.
        ASSERT_EQ(Game::Player()->EssenceRevivals(), 1);
        cost = stage->EssenceReviveCost();
        ASSERT_GT(cost, 0);
        StepSeconds(1);
        hero->Kill();
        // A first death may pay a quest's essence: the revival is paid from what is left then.
        essenceAtDeath = Game::Player()->Essence();
        ASSERT_TRUE(hero->Dead());
        ASSERT_TRUE(Dialogue()->Active());
        ASSERT_TRUE(Game::Paused());
    }

    Character* hero = nullptr;
    int cost = 0;
    int essenceAtDeath = 0;
    int defeats = 0;
    int revivals = 0;
};

TEST_F(AutoplayerRevival, WithTheEssenceForItTheHeroRevivesAndTheRunGoesOn) {
    StartAndDie(5000);
    StepUntil([&] { return !Dialogue()->Active(); }, 60);
    EXPECT_FALSE(Dialogue()->Active());
    EXPECT_EQ(revivals, 1);
    EXPECT_EQ(Game::Player()->Essence(), essenceAtDeath - cost);
    EXPECT_EQ(Game::Player()->EssenceRevivals(), 0);
    StepUntil([&] { return !hero->Dead(); }, int(PlayerManager::REVIVE_DELAY * 60) + 60);
    EXPECT_FALSE(hero->Dead());
    EXPECT_FALSE(Game::Paused());
    EXPECT_TRUE(Game::Player()->SessionInProgress());
    EXPECT_EQ(defeats, 0);
}

TEST_F(AutoplayerRevival, WithoutTheEssenceItSurrendersAndTheRunEnds) {
    StartAndDie(0);
    StepUntil([&] { return defeats > 0; }, 60);
    EXPECT_EQ(defeats, 1);
    EXPECT_EQ(revivals, 0);
    EXPECT_FALSE(Dialogue()->Active());
}

}  // namespace
}  // namespace game
