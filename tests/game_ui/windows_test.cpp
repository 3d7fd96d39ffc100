/*
 * Drives the menu, settings, dialogues, notices and tooltips the way a player does: taps on scene
 * paths, then checks on the shown text, the pause state, the profile and the saved file. Most
 * tests start from the booted menu; the last one builds a small UI from JSON to test the window
 * lookup alone. Windows may pause the game, so fades, slides and notices are stepped on real time.
 * Where a test measures positions or taps inside a window that slides in, it first steps frames
 * until the layout has come to rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/object_reader.h"
#include "engine/reflect/state_hash.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/slider.h"
#include "game/core/core_manager.h"
#include "game/core/tables/difficulties_table.h"
#include "game/loot/item.h"
#include "game/persistence/profile_manager.h"
#include "game/player/player_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/main_menu_window.h"
#include "game/presentation/settings_window.h"
#include "game/progression/quest_manager.h"
#include "tests/game_ui/game_ui_fixture.h"

namespace game {
namespace {

// Each test starts with the main menu open, which does not pause the game but does keep the
// gestures off.
class Windows : public test::GameUiTest {
protected:
    void SetUp() override { BootToMenu(); }

    // A dialogue of the shipped layout with the given buttons.
    void OpenDialogue(std::vector<DialogueButton> buttons, bool closable = true,
                      std::string title = "@WELCOME_BACK") {
        DialogueArgs args(std::move(title), "@LAST_SESSION_WAS_INTERRUPTED", std::move(buttons));
        args.Closable = closable;
        UI()->OpenWindow<DialogueWindow>(args);
        ASSERT_TRUE(Dialogue()->Active());
    }
    // The action's result decides what the press does: true counts as a press and closes the
    // dialogue, false leaves it open. ButtonAction::Pressed wraps an action without a result so
    // that it counts.
    static DialogueButton Button(std::string key, std::function<bool()> action,
                                 DialogueButtonStyle style = DialogueButtonStyle::Default) {
        return {{std::move(action)}, std::move(key), style};
    }
    // Buttons are numbered from 0 in the order they were given to the dialogue.
    bool TapButton(int i) { return Tap(test::kDialogue + "Buttons/Button" + std::to_string(i)); }
};

TEST_F(Windows, TheGameIsPausedWhileAnyPausingWindowIsShown) {
    ASSERT_TRUE(Tap(test::kMenu + "SettingsButton"));
    EXPECT_TRUE(Game::Paused());
    OpenDialogue({Button("@CONTINUE", ButtonAction::Pressed(nullptr))});
    // Pauses are counted, not switched: settings make one and the dialogue over them makes two.
    // Closing the dialogue brings the count to one, so the game stays paused until the settings
    // close as well. With a plain flag the first close would have set the game running behind the
    // settings.
    EXPECT_EQ(UI()->PauseCount(), 2);

    ASSERT_TRUE(TapButton(0));
    EXPECT_FALSE(Dialogue()->Active());
    EXPECT_TRUE(Game::Paused());

    ASSERT_TRUE(Tap(test::kSettings + "CloseButton"));
    EXPECT_FALSE(Game::Paused());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The menu is still shown, so the gestures stay off; closing it turns them on.
    EXPECT_FALSE(events.gestures.back());
    UI()->CloseAll();
    EXPECT_TRUE(events.gestures.back());
}

// Each currency has a counter of its own: shown together they stand apart, so that 1000 gold
// and 200 essence never read as one number.
TEST_F(Windows, TheDialoguesCurrencyCountersShowWhatTheyAreAskedForApart) {
    PlayerManager* player = Game::Player();
    player->SetGold(1000);
    player->AddEssence(200);
    const std::string gold = test::kDialogue + "Gold", essence = test::kDialogue + "Essence";
    // The four combinations of the two flags, so that neither counter can depend on the other
    // being shown.
    const struct {
        bool gold, essence;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        UI()->OpenWindow<DialogueWindow>(
            DialogueArgs("@YOU_DIED", "", {}, player, c.gold, c.essence, false));
        ASSERT_TRUE(Dialogue()->Active());
        // A frame passes before the counters are read and measured, so that the layout can place
        // them for this case.
        world.StepFrames(1);
        EXPECT_EQ(Shown(gold), c.gold) << c.gold << c.essence;
        EXPECT_EQ(Shown(essence), c.essence) << c.gold << c.essence;
        if (c.gold) {
            EXPECT_EQ(TextAt(gold + "/Value"), "1000");
        }
        if (c.essence) {
            EXPECT_EQ(TextAt(essence + "/Value"), "200");
        }
        if (c.gold && c.essence) {
            const auto a = engine::UIPointer::FindPath(gold)->GetComponent<engine::UIRect>();
            const auto b = engine::UIPointer::FindPath(essence)->GetComponent<engine::UIRect>();
            const engine::Rect ra = *a->ScreenRect(), rb = *b->ScreenRect();
            // Two rectangles are apart when, on at least one axis, one ends before the other
            // begins. Shared edges pass: a counter that ends at x = 100 and one that starts at x =
            // 100 count as apart.
            const bool apart = ra.Max().x <= rb.min.x || rb.Max().x <= ra.min.x ||
                               ra.Max().y <= rb.min.y || rb.Max().y <= ra.min.y;
            EXPECT_TRUE(apart);
        }
        // Opening a dialogue that is already open may leave its arguments as they were, so each
        // case closes it first. Otherwise the next case could be checked against the flags of the
        // one before.
        Dialogue()->CloseImmediate();
    }
}

TEST_F(Windows, ACancelClosesTheDialogueAndAnUnpaidPressLeavesItOpen) {
    bool paid = false;
    int cancels = 0;
    // The first button's action reads paid by reference, so the same open dialogue refuses the
    // first tap and accepts the second once paid is set, without being opened again.
    OpenDialogue(
        {Button(
             "@REVIVE", [&] { return paid; }, DialogueButtonStyle::Green),
         Button("@CANCEL", ButtonAction::Pressed([&] { ++cancels; }), DialogueButtonStyle::Orange)},
        false);
    EXPECT_EQ(TextAt(test::kDialogue + "Buttons/Button0/Label"), "Revive");
    EXPECT_TRUE(Shown(test::kDialogue + "Buttons/Button1"));
    // The layout has more button objects than this dialogue uses, and the spare one must be
    // hidden.
    EXPECT_FALSE(Shown(test::kDialogue + "Buttons/Button2"));

    // Not enough essence: the press does not count and the revival wait goes on.
    ASSERT_TRUE(TapButton(0));
    EXPECT_TRUE(Dialogue()->Active());
    EXPECT_TRUE(Game::Paused());
    paid = true;
    // A tap on the same button now closes the dialogue and ends its pause. The cancel action has
    // not run so far, so the count checked at the end comes from the second dialogue alone.
    ASSERT_TRUE(TapButton(0));
    EXPECT_FALSE(Dialogue()->Active());
    EXPECT_FALSE(Game::Paused());

    // Not closable, yet its cancel button closes it: the closable flag limits Close, not a press
    // that counts.
    OpenDialogue({Button("@REVIVE", [] { return true; }),
                  Button("@CANCEL", ButtonAction::Pressed([&] { ++cancels; }))},
                 false);
    ASSERT_TRUE(TapButton(1));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(Dialogue()->Active());
}

TEST_F(Windows, AnActionThatOpensADialogueInItsPlaceKeepsIt) {
    // The action closes its own dialogue and opens another in the same window object while the
    // press is still being handled. The press counts, and a press that counts normally closes the
    // dialogue, so the window has to notice that it now shows a new one and leave that open.
    OpenDialogue({Button("@CONTINUE", ButtonAction::Pressed([&] {
                             Dialogue()->CloseImmediate();
                             DialogueArgs next("@YOU_DIED", "@NOT_ENOUGH_ESSENCE",
                                               {Button("@CANCEL", ButtonAction::Pressed(nullptr))});
                             UI()->OpenWindow<DialogueWindow>(next);
                         }))});
    ASSERT_TRUE(TapButton(0));
    ASSERT_TRUE(Dialogue()->Active());
    // The title tells the two apart, since the first dialogue was opened with the default
    // "@WELCOME_BACK".
    EXPECT_EQ(TextAt(test::kDialogue + "Title"), "You died");
    // The replacement is an ordinary dialogue again, so a press on its button closes it.
    ASSERT_TRUE(TapButton(0));
    EXPECT_FALSE(Dialogue()->Active());
}

TEST_F(Windows, ANonClosableDialogueRefusesCloseButNotCloseAll) {
    OpenDialogue({Button("@CONTINUE", nullptr)}, false);
    // Close respects the closable flag and does nothing here, while CloseAll further down closes
    // the dialogue regardless and releases its pause.
    Dialogue()->Close();
    EXPECT_TRUE(Dialogue()->Active());
    // Opening again changes nothing, not even the arguments.
    DialogueArgs other("@YOU_DIED", "", {});
    UI()->OpenWindow<DialogueWindow>(other);
    // The title is still that of the first opening, so the second call neither replaced the
    // arguments nor closed the dialogue.
    EXPECT_EQ(Dialogue()->Args()->Title, "@WELCOME_BACK");
    UI()->CloseAll();
    EXPECT_FALSE(Dialogue()->Active());
    EXPECT_FALSE(Game::Paused());
}

TEST_F(Windows, FadesRunOnRealTimeAndASecondFadeTakesOver) {
    OpenDialogue({});  // pauses the game: the fades must run all the same
    engine::SceneObject* panel = engine::UIPointer::FindPath(test::kDialogue + "Buttons");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    int first = 0, second = 0;
    // The group starts at full alpha, so half of a one-second fade to 0 leaves it at 0.5.
    UI()->Fade(*group, 0, 1.0f, [&] { ++first; });
    StepSeconds(0.5);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    // The second fade starts from the current 0.5 and not from 1 or 0, so there is no visible
    // jump. It covers the remaining 0.5 in 0.2 s, so after 0.1 s the alpha is 0.5 + 0.25 = 0.75.
    // The tolerances leave room for the length of a frame.
    UI()->Fade(*group, 1, 0.2f, [&] { ++second; });
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);  // from where the first had got to
    StepSeconds(0.1);
    EXPECT_NEAR(group->Alpha(), 0.75f, 0.05f);
    StepSeconds(1.0);
    // Compared exactly: a finished fade sets its target value rather than stopping near it.
    EXPECT_EQ(group->Alpha(), 1.0f);
    // A fade that is taken over never reports its end, and the one that replaced it reports once.
    // Code that waits for the first callback would therefore wait in vain.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(UI()->Fading(*group));

    // No time at all: the end at once, and no division by it.
    UI()->FadeOut(*group, 0, [&] { ++second; });
    EXPECT_EQ(group->Alpha(), 0.0f);
    // No frame is stepped after the call, so the callback has already run inside FadeOut, taking
    // the count from 1 to 2.
    EXPECT_EQ(second, 2);
}

TEST_F(Windows, SlidesRunOnRealTimeStaggeredAndEndAtHome) {
    OpenDialogue({});
    std::vector<engine::CanvasGroup*> groups;
    std::vector<engine::UIRect*> rects;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* o =
            engine::UIPointer::FindPath(test::kDialogue + "Buttons/Button" + std::to_string(i));
        groups.push_back(o->AddComponent<engine::CanvasGroup>());
        rects.push_back(o->GetComponent<engine::UIRect>());
    }
    world.StepFrames(1);  // the layout settles
    // The resting positions are read before any slide starts, because MoveIn shifts the groups at
    // once and they could not be read afterwards.
    std::vector<engine::Vec2> home;
    for (auto* r : rects) home.push_back(r->AnchoredPosition());
    UI()->MoveIn(groups, MoveDirection::Right);
    // The direction is that of the movement: to come in rightwards, each group starts 100 units
    // left of its home. All three are shifted in the call itself, the later ones too, so none is
    // seen at home before its turn.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(rects[i]->AnchoredPosition(), home[i] - engine::Vec2(100, 0)) << i;
    // After 0.1 s the first is half-way, the second has moved a little, the third not yet.
    StepSeconds(0.1);
    float moved[3];
    // The distance covered since the start at home minus 100: 0 is not yet moved, 100 is arrived.
    // The groups start one after another in the order of the list, hence first > second > third.
    for (size_t i = 0; i < 3; ++i) moved[i] = rects[i]->AnchoredPosition().x - (home[i].x - 100);
    EXPECT_NEAR(moved[0], 50, 10);
    EXPECT_GT(moved[1], 0);
    EXPECT_LT(moved[1], moved[0]);
    EXPECT_EQ(moved[2], 0);
    // Started again half-way, a slide still ends where the group rests.
    UI()->MoveIn(*groups[0], MoveDirection::Up);
    StepSeconds(0.5);
    // Exact again: slides finish on the home position itself, including the one that was
    // restarted.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rects[i]->AnchoredPosition(), home[i]) << i;
    // No time at all: at home at once, and no division by it.
    UI()->MoveIn(*groups[0], MoveDirection::Down, 0);
    EXPECT_EQ(rects[0]->AnchoredPosition(), home[0]);
}

TEST_F(Windows, NotificationsQueueOnceEachAndLeaveOverAPausingWindow) {
    ASSERT_TRUE(Tap(test::kMenu + "SettingsButton"));
    ASSERT_TRUE(Game::Paused());
    // The same text asked for twice is queued once. With the gold notice that makes two, and the
    // count includes the notice on screen.
    UI()->ShowNotification("@NOT_ENOUGH_ESSENCE", NotificationType::Warning);
    UI()->ShowNotification("@NOT_ENOUGH_ESSENCE", NotificationType::Warning);
    UI()->ShowNotification("@NOT_ENOUGH_GOLD", NotificationType::Danger);
    ScreenNotification* notice = UI()->Notification();
    EXPECT_EQ(notice->Queued(), 2u);
    const std::string view = "Game/UICanvas/ScreenNotification/View";
    EXPECT_EQ(TextAt(view + "/Text"), "Not enough essence");
    world.StepFrames(1);
    // Raised above the window that is shown.
    EXPECT_EQ(engine::UIPointer::FindPath(view)->GetComponent<engine::UIRect>()->AnchoredPosition(),
              engine::Vec2(0, ScreenNotification::RAISED_POSITION));
    // Each wait is just long enough for the notice on screen to make way: after the first the gold
    // notice shows, after the second the queue is empty. The game is paused throughout, so the
    // notices cannot be running on game time.
    StepSeconds(2.1);
    EXPECT_EQ(TextAt(view + "/Text"), "Not enough gold");
    StepSeconds(2.1);
    EXPECT_FALSE(notice->Showing());
    EXPECT_FALSE(Shown(view));
    EXPECT_EQ(notice->Queued(), 0u);
}

// A notice comes and goes on real time, so on other fixed steps at each frame rate: were its view
// in the state hash, a replay at another frame rate would differ at every second it shows.
TEST_F(Windows, ANoticeShownAndGoneLeavesTheStateHashAlike) {
    const uint64_t before = engine::StateHash(world);
    UI()->ShowNotification("@NOT_ENOUGH_GOLD", NotificationType::Danger);
    // Without a notice really on screen, equal hashes would prove nothing. No frame is stepped
    // between the two hashes, so the notice is the one thing that could make them differ.
    ASSERT_TRUE(UI()->Notification()->Showing());
    EXPECT_EQ(engine::StateHash(world), before);
}

TEST_F(Windows, SettingsWriteTheProfileAndSaveOnClose) {
    ASSERT_TRUE(Tap(test::kMenu + "SettingsButton"));
    auto* settings = UI()->Find<SettingsWindow>();
    ASSERT_TRUE(settings->Active());
    EXPECT_EQ(TextAt(test::kSettings + "Version"), SettingsWindow::VersionText());
    EXPECT_FALSE(Shown(test::kSettings + "SurrenderButton"));  // no run in progress
    world.StepFrames(30);                                      // the window has slid in

    int changes = 0;
    // Counts the change events through a pointer to the test's own variable, as a local struct
    // cannot use the variables of the function around it.
    struct Counter : engine::Object {
        int* n;
        void On(const SettingsParameterChangedEvent&) { ++*n; }
    } counter;
    counter.n = &changes;
    GameEvents::Subscribe<SettingsParameterChangedEvent>(&counter, &Counter::On);

    const std::string game = test::kSettings + "Views/GameView/";
    ASSERT_TRUE(Game::Profile()->AimAssist());
    ASSERT_TRUE(Tap(game + "AimAssist/Toggle"));
    EXPECT_FALSE(Game::Profile()->AimAssist());

    ASSERT_TRUE(Tap(test::kSettings + "Tabs/SoundTab"));
    EXPECT_FALSE(Shown(game));
    const std::string volume = test::kSettings + "Views/SoundView/Volume/Slider";
    // Measured after the sound tab has been opened, so the slider's place on the screen is the one
    // the finger meets. The result may be empty, which is why it is checked before use.
    auto rect = engine::UIPointer::FindPath(volume)->GetComponent<engine::UIRect>()->ScreenRect();
    ASSERT_TRUE(rect);
    // The slider's whole width stands for 0 to 1, so a finger at 0.8 of the width must give a
    // volume of 0.8. The press at a quarter already sets a value, which the drag then replaces.
    engine::UIPointer::Press(0, {rect->min.x + rect->size.x * 0.25f, rect->Center().y});
    engine::UIPointer::Move(0, {rect->min.x + rect->size.x * 0.8f, rect->Center().y});
    // Released where the last move ended, so the release changes nothing and adds no event: 1 + 4
    // + 1 + 1 = 7.
    engine::UIPointer::Release(0, {rect->min.x + rect->size.x * 0.8f, rect->Center().y});
    EXPECT_NEAR(Game::Profile()->Volume(), 0.8f, 1e-4f);
    EXPECT_EQ(TextAt(test::kSettings + "Views/SoundView/Volume/Value"), "80%");
    // The toggle, the four rows of the sound tab shown, the press and the drag.
    EXPECT_EQ(changes, 7);
    // The count has been checked, and the counter is taken off before the window closes and the
    // local goes out of scope.
    GameEvents::Unsubscribe<SettingsParameterChangedEvent>(&counter, &Counter::On);

    ASSERT_TRUE(Tap(test::kSettings + "CloseButton"));
    EXPECT_FALSE(settings->Active());
    // Read from the storage and not from the profile, to show that closing the window wrote the
    // file. The search for the volume matches the beginning of the number, so further digits after
    // 0.8 do not fail it.
    const std::string saved = *storage.Read("Player.save");
    EXPECT_NE(saved.find("\"AimAssist\":false"), std::string::npos);
    EXPECT_NE(saved.find("\"Volume\":0.8"), std::string::npos);
}

// Beside each row the player reads the setting in the player's terms, while the profile keeps
// what it stores: on and off, the field of view in degrees, the extra distance in metres.
TEST_F(Windows, SettingsShowTheirValuesAsAPlayerReadsThem) {
    ASSERT_TRUE(Tap(test::kMenu + "SettingsButton"));
    world.StepFrames(30);
    const std::string game = test::kSettings + "Views/GameView/";
    EXPECT_EQ(TextAt(game + "AimAssist/Value"), "On");
    EXPECT_EQ(TextAt(game + "FieldOfView/Value"), "32\u00b0");  // the framing's 31.5 and none added
    EXPECT_EQ(TextAt(game + "Distance/Value"), "+0.0 m");
    EXPECT_EQ(TextAt(game + "Sensitivity/Value"), "460");

    ASSERT_TRUE(Tap(game + "AimAssist/Toggle"));
    EXPECT_EQ(TextAt(game + "AimAssist/Value"), "Off");
    // Each row sets a slider and compares two things: the text shown beside it and the value the
    // profile keeps. The field of view is stored as the degrees added to the framing, so 10.2 is
    // kept while 31.5 + 10.2 = 41.7 is shown, rounded to 42. The distance of 0.8 is the same in
    // both, with a sign and a unit in the text.
    const struct {
        const char* row;
        float value;
        const char* shown;
        float (ProfileManager::*stored)() const;
    } sliders[] = {{"FieldOfView", 10.2f, "42\u00b0", &ProfileManager::CameraFov},
                   {"Distance", 0.8f, "+0.8 m", &ProfileManager::CameraDistance}};
    for (const auto& c : sliders) {
        engine::UIPointer::FindPath(game + c.row + "/Slider")
            ->GetComponent<engine::Slider>()
            ->SetValue(c.value);
        EXPECT_EQ(TextAt(game + c.row + "/Value"), c.shown) << c.row;
        EXPECT_FLOAT_EQ((Game::Profile()->*c.stored)(), c.value) << c.row;
    }
    // On and off follow the language.
    Game::Localization()->Switch("DE");
    // The toggle was switched off above, and its text changes with the language without the window
    // being opened again.
    EXPECT_EQ(TextAt(game + "AimAssist/Value"), "Aus");
}

TEST_F(Windows, ChoosingALanguageRetranslatesTheShownTexts) {
    ASSERT_TRUE(Tap(test::kMenu + "SettingsButton"));
    world.StepFrames(30);
    ASSERT_TRUE(Tap(test::kSettings + "Tabs/LanguageTab"));
    world.StepFrames(1);
    const std::string list = test::kSettings + "Views/LanguageView/";
    engine::SceneObject* view = engine::UIPointer::FindPath(list.substr(0, list.size() - 1));
    ASSERT_EQ(view->ChildCount(), 3u);  // the entry template and one entry per language
    // Child 0 is the template that entries are made from and child 1 the first language, so German
    // is child 2.
    engine::SceneObject* german = view->Child(2);
    EXPECT_EQ(german->Find("Label")->GetComponent<engine::Text>()->GetText(), "DE");
    ASSERT_TRUE(engine::UIPointer::Tap(*german));
    EXPECT_EQ(Game::Localization()->Current(), "DE");
    EXPECT_EQ(Game::Profile()->Language(), "DE");
    // The highlight moves: the chosen entry gains it and the other one loses it.
    EXPECT_TRUE(german->GetComponent<engine::Button>()->Highlighted());
    EXPECT_FALSE(view->Child(1)->GetComponent<engine::Button>()->Highlighted());
    EXPECT_EQ(TextAt(test::kSettings + "Title"), "Einstellungen");
    // The menu behind the settings is translated too, not just the window in which the language
    // was chosen.
    EXPECT_EQ(TextAt(test::kMenu + "PlayButton/Label"), "Spielen");
    ASSERT_TRUE(Tap(test::kSettings + "CloseButton"));
    EXPECT_NE(storage.Read("Player.save")->find("\"Language\":\"DE\""), std::string::npos);
}

// The harder difficulties wait for quests: done, they may be chosen.
void CompleteDifficultyQuests() {
    // Goes through all difficulties, so every locked one opens, not just the next. Quests are
    // matched to their progress records by identity, and progress is added until the record
    // reports completion, so the helper needs no knowledge of a quest's target and adds nothing to
    // one already done.
    for (const engine::Ref<Difficulty>& d : Game::Core()->Get<DifficultiesTable>()->Difficulties)
        for (const engine::Ref<Quest>& quest : d->RequiredQuests)
            for (QuestProgress& record : Game::Quest()->Quests())
                if (record.Quest.Get() == quest.Get())
                    while (!record.IsCompleted()) record.AddProgress();
}

TEST_F(Windows, TheMenuListsTheEnabledDifficultiesAndStoresTheChoice) {
    ASSERT_TRUE(Tap(test::kMenu + "DifficultyButton"));
    world.StepFrames(30);
    const std::string list = test::kMenu + "DifficultyPanel/List";
    engine::SceneObject* panel = engine::UIPointer::FindPath(list);
    ASSERT_TRUE(panel->ActiveInHierarchy());
    // With the template at child 0, child i stands for difficulty i - 1. "Hard" is therefore child
    // 2 but index 1 in the profile.
    ASSERT_EQ(panel->ChildCount(), 4u);  // the entry template and three difficulties
    EXPECT_EQ(panel->Child(2)->Find("Label")->GetComponent<engine::Text>()->GetText(), "Hard");
    EXPECT_TRUE(panel->Child(2)->Find("Lock")->ActiveSelf());
    // The locked entry still takes the tap; it is the choice that is refused, so the profile stays
    // at index 0.
    ASSERT_TRUE(engine::UIPointer::Tap(*panel->Child(2)));
    EXPECT_EQ(Game::Profile()->DifficultyIndex(), 0) << "locked: refused";
    CompleteDifficultyQuests();
    // The quests were completed behind the window's back, so it is told to refresh before the lock
    // is looked at.
    Game::UI()->Find<MainMenuWindow>()->Refresh();
    EXPECT_FALSE(panel->Child(2)->Find("Lock")->ActiveSelf());
    ASSERT_TRUE(engine::UIPointer::Tap(*panel->Child(2)));
    EXPECT_EQ(Game::Profile()->DifficultyIndex(), 1);
    EXPECT_TRUE(panel->Child(2)->GetComponent<engine::Button>()->Highlighted());
    ASSERT_TRUE(Tap(test::kMenu + "PlayButton"));
    // Starting a run also puts the open difficulty list away.
    EXPECT_FALSE(panel->ActiveInHierarchy());
    EXPECT_EQ(events.newRuns, 1);
}

TEST_F(Windows, TheDifficultyButtonShowsTheChosenDifficulty) {
    const std::string shown = test::kMenu + "DifficultyButton/Value";
    EXPECT_EQ(TextAt(shown), "Normal");
    ASSERT_TRUE(Tap(test::kMenu + "DifficultyButton"));
    world.StepFrames(30);
    engine::SceneObject* list = engine::UIPointer::FindPath(test::kMenu + "DifficultyPanel/List");
    CompleteDifficultyQuests();
    // Child 3 is the third difficulty. No refresh is asked for between completing the quests and
    // this tap, yet the choice must be accepted.
    ASSERT_TRUE(engine::UIPointer::Tap(*list->Child(3)));
    EXPECT_EQ(TextAt(shown), "Nightmare");
    Game::Localization()->Switch("DE");
    // Compared with the localization's own text for the key, so the check holds whatever the
    // German wording is.
    EXPECT_EQ(TextAt(shown), Game::Localization()->Get("@DIFFICULTY_NIGHTMARE"));
}

// Held upright, a phone's screen is taller than wide: the menu's buttons are laid out anew and
// none stands on another, nor off the screen; turned back, the menu is as before.
TEST_F(Windows, InAPortraitScreenNoMenuButtonCoversAnother) {
    auto rectOf = [](const std::string& name) {
        auto* rect =
            engine::UIPointer::FindPath(test::kMenu + name)->GetComponent<engine::UIRect>();
        return *rect->ScreenRect();
    };
    // Shared edges count as apart, so buttons may touch but not overlap.
    auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.Max().x <= b.min.x || b.Max().x <= a.min.x || a.Max().y <= b.min.y ||
               b.Max().y <= a.min.y;
    };
    const std::vector<std::string> parts = {"SettingsButton", "DifficultyButton", "PlayButton",
                                            "Characters",     "Character",        "Essence",
                                            "Level"};
    ASSERT_TRUE(Tap(test::kMenu + "DifficultyButton"));  // its panel too
    // Taken with the panel already open, as it is at the final comparison, so that the screen's
    // size is the one thing that changed in between.
    const engine::Rect landscape = rectOf("DifficultyButton");
    // Two shapes of phone, 9:16 and the taller 9:20. The size changes while the menu is open, and
    // the frames after it let the layout follow.
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}}) {
        engine::Screen::SetSize(width, height);
        world.StepFrames(2);
        std::vector<std::string> shown = parts;
        shown.push_back("DifficultyPanel");
        for (size_t i = 0; i < shown.size(); ++i) {
            const engine::Rect a = rectOf(shown[i]);
            EXPECT_GE(a.min.x, 0) << shown[i];
            EXPECT_LE(a.Max().x, float(width)) << shown[i];
            // Starting at i + 1 compares each pair once and no element with itself: 8 elements
            // make 28 pairs for each screen size.
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_TRUE(apart(a, rectOf(shown[j]))) << shown[i] << " and " << shown[j];
        }
    }
    engine::Screen::SetSize(1280, 720);
    world.StepFrames(2);
    // Exact equality, so the portrait layout must leave nothing behind, not even a small offset.
    EXPECT_EQ(rectOf("DifficultyButton"), landscape);
}

TEST_F(Windows, InAPortraitScreenTheWindowsFitItsWidth) {
    auto rectOf = [](const std::string& path) {
        return *engine::UIPointer::FindPath(path)->GetComponent<engine::UIRect>()->ScreenRect();
    };
    // Edges may coincide, so a part that fills its container to the border still counts as inside.
    auto within = [](const engine::Rect& inner, const engine::Rect& outer) {
        return inner.min.x >= outer.min.x && inner.Max().x <= outer.Max().x &&
               inner.min.y >= outer.min.y && inner.Max().y <= outer.Max().y;
    };
    // Set before the window opens, so this checks a window laid out in portrait from the start,
    // while the menu test turns the screen under an open menu.
    engine::Screen::SetSize(720, 1280);
    const engine::Rect screen{{0, 0}, {720, 1280}};
    ASSERT_TRUE(Tap(test::kMenu + "SettingsButton"));
    world.StepFrames(30);
    // The parts are compared with the window's container and the container with the screen, so
    // together they show that the parts are on the screen too.
    const engine::Rect settings = rectOf(test::kWindows + "SettingsWindow/Container");
    EXPECT_TRUE(within(settings, screen));
    for (const char* part : {"Tabs/GameTab", "Tabs/LanguageTab", "Views/GameView/AimAssist/Value",
                             "Views/GameView/Sensitivity/Slider", "CloseButton", "Version"})
        EXPECT_TRUE(within(rectOf(test::kSettings + part), settings)) << part;
    // The version stands clear of the buttons at the bottom.
    EXPECT_GE(rectOf(test::kSettings + "Version").min.y,
              rectOf(test::kSettings + "CloseButton").Max().y);
    UI()->CloseAll();

    // Three buttons with the first and last measured: if both ends fit into the container, the row
    // does.
    OpenDialogue({Button("@REVIVE", [] { return true; }), Button("@CANCEL", [] { return true; }),
                  Button("@CONTINUE", [] { return true; })});
    world.StepFrames(30);
    const engine::Rect dialogue = rectOf(test::kWindows + "DialogueWindow/Container");
    EXPECT_TRUE(within(dialogue, screen));
    for (const char* part : {"Buttons/Button0", "Buttons/Button2", "Essence", "Gold"})
        EXPECT_TRUE(within(rectOf(test::kDialogue + part), dialogue)) << part;
    // The size is set through a static call and does not belong to the fixture's objects, so it is
    // put back for whatever runs next.
    engine::Screen::SetSize(1280, 720);
}

TEST_F(Windows, GuidanceAidsAndTooltipsSitOnTheElementsTheyPointAt) {
    engine::SceneObject* play = engine::UIPointer::FindPath(test::kMenu + "PlayButton");
    auto* playRect = play->GetComponent<engine::UIRect>();

    // Focused on play: only play can be touched.
    UI()->StartFocus(*playRect);
    EXPECT_TRUE(UI()->Focusing());
    EXPECT_FALSE(Tap(test::kMenu + "SettingsButton"));
    EXPECT_FALSE(UI()->Find<SettingsWindow>()->Active());
    EXPECT_TRUE(Tap(test::kMenu + "PlayButton"));
    EXPECT_EQ(events.newRuns, 1);
    // Still focusing but with no element let through, so even play, which worked a moment ago,
    // refuses the tap. StopFocus is what gives the touches back.
    UI()->FocusIdle();
    EXPECT_FALSE(Tap(test::kMenu + "PlayButton"));
    UI()->StopFocus();
    EXPECT_TRUE(Tap(test::kMenu + "SettingsButton"));
    UI()->CloseAll();

    // The blocker swallows every touch while it is up.
    UI()->BlockRaycasts(true);
    EXPECT_FALSE(Tap(test::kMenu + "PlayButton"));
    UI()->BlockRaycasts(false);
    EXPECT_FALSE(UI()->BlockingRaycasts());

    UI()->Highlight(playRect);
    engine::SceneObject* marker = engine::UIPointer::FindPath("Game/UICanvas/Highlight");
    EXPECT_TRUE(marker->ActiveSelf());
    // Compared in canvas units: the marker must cover play exactly, in place and size. A null
    // target hides it.
    EXPECT_EQ(marker->GetComponent<engine::UIRect>()->CanvasRect(), playRect->CanvasRect());
    UI()->Highlight(nullptr);
    EXPECT_FALSE(marker->ActiveSelf());

    // Play sits in the bottom-right corner: the tooltip goes to its left, inside the screen.
    engine::SceneObject* itemObject = engine::SceneObject::Create("Potion");
    auto* item = itemObject->AddComponent<Item>();
    item->Name = "@REVIVE";
    item->Description = "@NOT_ENOUGH_GOLD";
    UI()->ShowItemTooltip(*item, *playRect);
    const std::string tooltip = "Game/UICanvas/ItemTooltip";
    ASSERT_TRUE(Shown(tooltip));
    EXPECT_EQ(TextAt(tooltip + "/Title"), "Revive");
    engine::Rect box =
        engine::UIPointer::FindPath(tooltip)->GetComponent<engine::UIRect>()->CanvasRect();
    engine::Rect anchor = playRect->CanvasRect();
    // The box must end where the button begins, so it does not cover what it explains, and its
    // lower edge must not fall below the canvas's origin.
    EXPECT_LE(box.Max().x, anchor.min.x);
    EXPECT_GE(box.min.y, 0.0f);
    UI()->HideTooltips();
    EXPECT_FALSE(Shown(tooltip));
}

// A window of a subclass, listed before the class asked for.
struct SpecialDialogue : DialogueWindow {};

// Uses the plain game root without booting the menu, so the test sets up the types, the scene and
// the manager itself.
class WindowList : public test::GameRootTest {};

TEST_F(WindowList, OpeningAWindowClassTakesExactlyThatClass) {
    // The types come before the JSON is read, because the components are named there by string and
    // looked up in the registry.
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    engine::TypeRegistry::Get().Register<SpecialDialogue>("SpecialDialogue");
    // The subclass stands first in "_windows". A lookup that accepts any window convertible to
    // DialogueWindow would stop at it, so this order is what gives the test its meaning.
    engine::Json json = engine::Json::parse(R"({
        "name": "UI",
        "components": [{"type": "Canvas"}, {"type": "UIRect"},
                       {"type": "UIManager", "_windows": ["/UI/Special", "/UI/Plain"]}],
        "children": [
            {"name": "Special", "components": [{"type": "UIRect"}, {"type": "SpecialDialogue"}]},
            {"name": "Plain", "components": [{"type": "UIRect"}, {"type": "DialogueWindow"}]}]})");
    engine::LoadErrors errors;
    // Reading takes two steps: Create builds the objects, then ReadFields fills their fields.
    // "_windows" refers to other objects by path, so those have to exist by then. The errors are
    // checked after both steps.
    engine::ObjectReader reader("test", &engine::Content::Current(), errors);
    engine::SceneObject* root = reader.Create(json, world.CreateScene("S_Test"));
    reader.ReadFields();
    ASSERT_TRUE(errors.Empty()) << errors.Summary();
    auto* ui = root->GetComponent<UIManager>();
    ui->Install();
    DialogueArgs args("@A", "@B", {}, nullptr, false, false, false);
    DialogueWindow* opened = ui->OpenWindow<DialogueWindow>(args);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Owner().Name(), "Plain");
    EXPECT_TRUE(opened->Active());
    EXPECT_FALSE(ui->Find<SpecialDialogue>()->Active());
    EXPECT_EQ(root->Child(1), &opened->Owner());           // moved over the other windows
    EXPECT_EQ(ui->OpenWindow<MainMenuWindow>(), nullptr);  // not listed: nothing
    // The failed request added nothing and the subclass was not opened along with its base, so one
    // window is active.
    EXPECT_EQ(ui->ActiveCount(), 1);
}

}  // namespace
}  // namespace game
