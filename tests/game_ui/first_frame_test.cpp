#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_touch_source.h"
#include "engine/ui/ui_focus.h"
#include "game/combat/character.h"
#include "game/core/launch_options.h"
#include "game/core/tables/stages_table.h"
#include "game/persistence/profile_manager.h"
#include "game/player/player_manager.h"
#include "game/progression/quest_manager.h"
#include "game/run/stage_manager.h"
#include "tests/game_ui/game_ui_fixture.h"

namespace game {
namespace {

class FirstFrame : public test::GameUiTest {
protected:
    // The menu's guide runs on a new profile before anything else can be touched: a tap where it
    // waits for one (anywhere, the idle overlay takes it), a tap on the element it focuses.
    void WalkTheGuide() {
        auto& script =
            world.EnsureSystem<engine::InputSystem>().EnsureSource<engine::ScriptedTouchSource>();
        const QuestManager* quests = Game::Quest();
        for (int frame = 0; frame < 900 && quests->CurrentSequence(); ++frame) {
            const QuestSequenceStep* step = quests->CurrentStep();
            if (step && step->Type == QuestStepType::WaitTap) {
                script.Press(1, engine::Vec2(640, 360));
                world.StepFrames(2);
                script.Release(1);
            } else if (const engine::UIRect* focus = UI()->FocusTarget()) {
                EXPECT_FALSE(Tap(test::kMenu + "PlayButton")) << "only the focused element";
                EXPECT_TRUE(engine::UIPointer::Tap(focus->Owner()));
            }
            world.StepFrames(1);
        }
        EXPECT_EQ(quests->CurrentSequence(), nullptr);
        EXPECT_FALSE(UI()->Focusing()) << "the overlay goes with the guide";
    }
};

TEST_F(FirstFrame, AFirstStartAsksForTheTermsThenShowsTheMenu) {
    Boot();
    ASSERT_TRUE(Dialogue()->Active());
    EXPECT_EQ(TextAt(test::kDialogue + "Title"), "Terms of use");
    EXPECT_NE(TextAt(test::kDialogue + "Description").find("<link="), std::string::npos);
    EXPECT_EQ(TextAt(test::kDialogue + "Buttons/Button0/Label"), "I accept");
    EXPECT_FALSE(Shown(test::kDialogue + "Buttons/Button1"));
    EXPECT_TRUE(Game::Paused());
    EXPECT_FALSE(Menu()->Active());

    // The terms must be answered: closing is refused.
    Dialogue()->Close();
    EXPECT_TRUE(Dialogue()->Active());

    ASSERT_TRUE(Tap(test::kDialogue + "Buttons/Button0"));
    EXPECT_TRUE(Game::Profile()->TermsAndConditions());
    EXPECT_NE(storage.Read("Player.save")->find("\"TermsAndConditions\":true"), std::string::npos);
    EXPECT_FALSE(Dialogue()->Active());
    EXPECT_FALSE(Game::Paused());

    StepUntil([&] { return Menu()->Active(); });
    EXPECT_TRUE(Menu()->Active());
    EXPECT_NE(world.FindScene(Game::HUB_SCENE), nullptr);
    EXPECT_EQ(TextAt(test::kMenu + "PlayButton/Label"), "Play");
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(FirstFrame, TermsAcceptedEarlierGoStraightToTheMenu) {
    BootToMenu();
    EXPECT_FALSE(Dialogue()->Active());
    EXPECT_FALSE(log.Contains("The terms and conditions are not accepted yet"));
    EXPECT_FALSE(Game::Paused());
    // The menu does not pause, but the gestures are off while it is shown.
    ASSERT_FALSE(events.gestures.empty());
    EXPECT_FALSE(events.gestures.back());
}

TEST_F(FirstFrame, PlayIsATapOnTheMenu) {
    BootToMenu();
    EXPECT_EQ(events.newRuns, 0);
    ASSERT_TRUE(Tap(test::kMenu + "PlayButton"));
    EXPECT_EQ(events.newRuns, 1);
    // Under the settings window the play button is out of reach.
    ASSERT_TRUE(Tap(test::kMenu + "SettingsButton"));
    EXPECT_FALSE(Tap(test::kMenu + "PlayButton"));
    EXPECT_EQ(events.newRuns, 1);
}

// The whole first start as a player makes it, by taps alone: the terms on an empty save
// directory, the menu, and play into the first stage with the hero in it.
TEST_F(FirstFrame, FromAnEmptySaveDirectoryTapsLeadIntoTheFirstStage) {
    ASSERT_FALSE(storage.Read("Player.save"));
    Boot();
    ASSERT_TRUE(Dialogue()->Active());
    EXPECT_FALSE(Menu()->Active());
    ASSERT_TRUE(Tap(test::kDialogue + "Buttons/Button0"));
    StepUntil([&] { return Menu()->Active(); });
    ASSERT_TRUE(Menu()->Active());
    EXPECT_EQ(Game::Player()->Character(), nullptr);
    WalkTheGuide();
    const Quest* tutorial = nullptr;
    for (const QuestProgress& record : Game::Quest()->Quests())
        if (record.Quest && record.Quest->Name.Key == "@QUEST_TUTORIAL")
            tutorial = record.Quest.Get();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(Game::Quest()->IsCompleted(tutorial));

    ASSERT_TRUE(Tap(test::kMenu + "PlayButton"));
    StageManager* stage = Game::Stage();
    ASSERT_NE(stage, nullptr);
    StepUntil(
        [&] { return Game::Player()->Character() && !stage->Loading() && !stage->LoadPending(); },
        900);
    Character* hero = Game::Player()->Character();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->Dead());
    EXPECT_TRUE(Game::Player()->SessionInProgress());
    EXPECT_EQ(stage->CurrentStage(), 0);
    ASSERT_NE(world.FindScene(stage->Stages()->Stages.front().SceneName), nullptr);
    EXPECT_TRUE(hero->Owner().IsLive());
    EXPECT_FALSE(Menu()->Active());
    EXPECT_FALSE(Game::Paused());
    EXPECT_TRUE(
        log.Contains("[SessionManager] A new run starts on Normal"));  // its text, not its key
    EXPECT_EQ(log.Errors(), 0);
}

// The same start through the input system, as a window's keys and a touch screen would give it:
// Enter takes the terms' default answer, a finger pressed and lifted on Play presses it, and Tab
// with Enter reaches the settings.
TEST_F(FirstFrame, EnterAcceptsTheTermsAndAFingerOnPlayStartsTheRun) {
    auto& script =
        world.EnsureSystem<engine::InputSystem>().EnsureSource<engine::ScriptedTouchSource>();
    Boot();
    ASSERT_TRUE(Dialogue()->Active());
    script.Trigger(engine::InputAction::Cancel);  // the terms must be answered
    StepSeconds(0.1);
    EXPECT_TRUE(Dialogue()->Active());
    script.Trigger(engine::InputAction::Submit);
    StepSeconds(0.1);
    EXPECT_TRUE(Game::Profile()->TermsAndConditions());
    StepUntil([&] { return Menu()->Active() && !Game::SimulationHeld(); });
    ASSERT_TRUE(Menu()->Active());

    // Focus first moves to the top-left widget; Escape on the menu (not closable) does nothing.
    script.Trigger(engine::InputAction::Menu);
    script.Trigger(engine::InputAction::FocusNext);
    StepSeconds(0.1);
    EXPECT_TRUE(Menu()->Active());
    ASSERT_NE(engine::UIFocus::Current(), nullptr);

    const auto play =
        engine::UIPointer::CenterOf(*engine::UIPointer::FindPath(test::kMenu + "PlayButton"));
    ASSERT_TRUE(play);
    script.Press(0, *play);
    StepSeconds(0.1);
    EXPECT_EQ(events.newRuns, 0);  // a click is a press and a release
    script.Release(0);
    StepSeconds(0.1);
    EXPECT_EQ(events.newRuns, 1);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(FirstFrame, ANewRunFromTheCommandLineAcceptsAndPlaysByTaps) {
    LaunchOptions::NewRun = true;
    Boot();
    StepUntil([&] { return events.newRuns > 0; });
    LaunchOptions::NewRun = false;
    EXPECT_TRUE(Game::Profile()->TermsAndConditions());
    EXPECT_TRUE(Game::Quest()->CompletedCount() >= 1) << "the menu's guide walked first";
    EXPECT_EQ(events.newRuns, 1);
    EXPECT_TRUE(log.Contains("[Game] --new-run: play pressed"));
}

TEST_F(FirstFrame, OnlyWebLinksOfTheTermsLeaveTheGame) {
    Boot();
    ASSERT_TRUE(Dialogue()->Active());
    engine::SceneObject* description = engine::UIPointer::FindPath(test::kDialogue + "Description");
    ASSERT_NE(description, nullptr);
    auto* text = description->GetComponent<engine::Text>();
    text->SetText("<link=\"file:///etc/passwd\">here</link> and more words");
    auto rect = description->GetComponent<engine::UIRect>()->ScreenRect();
    ASSERT_TRUE(rect);
    engine::UIPointer::Tap({rect->min.x + 4, rect->Max().y - 4});
    EXPECT_TRUE(log.Contains("A link that is no web address is ignored: file:///etc/passwd"));
    EXPECT_TRUE(Dialogue()->Active());
}

}  // namespace
}  // namespace game
