/*
 * Runs the guided steps that stand between a quest's event and its progress: waits, checks for a
 * target, focus on a button, taps and scrolling. An event puts the quest's record in the manager's
 * queue, one sequence runs at a time as frames are stepped, and progress is counted once the last
 * step is done. Targets are found by their id among scene objects built from JSON. Simulated time
 * matters throughout, so the tests step just short of a limit and then just past it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/pointer_input.h"
#include "engine/ui/scroll_rect.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/quest_sequence_target.h"
#include "tests/game_progression/progression_fixture.h"

namespace game::test {
namespace {

using engine::Json;
using T = QuestStepType;

// Targets on an overlay canvas: buttons with a sequence target each.
class Sequences : public ProgressionTest {
protected:
    // Installs the manager before any test body, since Guided() calls Install() on it again for
    // quests added later.
    void SetUp() override { Install(); }

    // Adds a quest that one dash would complete, so a count still at 0 shows that the steps are
    // holding it back.
    Quest* Guided(const std::string& name, std::vector<QuestSequenceStep> steps) {
        Quest* quest = AddQuest(name, QuestEvent::PlayerDash, 1);
        quest->Sequence.Steps = std::move(steps);
        Quests()->Install();  // the new quest gets its record
        return quest;
    }
    // Builds a panel with its own canvas and returns the button inside it, the object that tests
    // tap or switch off. The target component refers to that button by its full scene path, so the
    // path and the object names have to change together.
    engine::SceneObject* Target(const std::string& id) {
        const std::string path = "/Panel" + id;
        return Build({{"name", "Panel" + id},
                      {"components",
                       {{{"type", "UIRect"}, {"_sizeDelta", {1280, 720}}},
                        {{"type", "Canvas"}, {"_sortingOrder", 5}}}},
                      {"children",
                       {{{"name", "Button"},
                         {"components",
                          {{{"type", "UIRect"},
                            {"_anchoredPosition", {-300 + 200 * targets++, 0}},
                            {"_sizeDelta", {120, 60}}},
                           {{"type", "Image"}, {"_raycastTarget", true}},
                           {{"type", "Button"}},
                           {{"type", "QuestSequenceTarget"},
                            {"_id", id},
                            {"_rectTransfrom", path + "/Button"},
                            {"_button", path + "/Button"}}}}}}}})
            ->Find("Button");
    }
    void Step(int frames = 1) { world.StepFrames(frames); }
    // Panels built so far in this test. It places their buttons at x = -300, -100, 100 and so on;
    // being 120 wide, they do not overlap and a tap meets the one intended.
    int targets = 0;
};

TEST_F(Sequences, AQuestCountsOnlyAfterItsLastStepAndAMissingTargetSendsItBack) {
    // Nothing with the id "Later" exists yet, so the first quest gets through its wait and then
    // fails at the check.
    Quest* first = Guided("Q_Guided", {{T::WaitSeconds, "0.5"}, {T::TargetActiveCheck, "Later"}});
    Quest* second = Guided("Q_Other", {{T::WaitSeconds, "0.1"}});
    QuestManager* q = Quests();
    q->ProcessEvent(QuestEvent::PlayerDash);
    // Both quests listen for the dash, so the first event queues both and the repeat adds nothing.
    q->ProcessEvent(QuestEvent::PlayerDash);
    ASSERT_EQ(q->SequencesQueue().size(), 2u) << "each once, in order";
    EXPECT_EQ(q->CurrentSequence(), &Record(first));
    EXPECT_EQ(Record(first).Count, 0) << "not before the steps";
    // 0.6 s outlasts the first quest's 0.5 s wait; the failed check then hands over to the second
    // quest.
    StepSeconds(0.6);
    EXPECT_EQ(Record(first).Count, 0) << "its target is missing";
    // The second quest needs 0.1 s, so it finishes within this step and the first starts over from
    // its wait.
    StepSeconds(0.2);
    EXPECT_TRUE(Record(second).IsCompleted()) << "the one behind ran meanwhile";
    ASSERT_EQ(q->SequencesQueue().size(), 1u);
    EXPECT_EQ(q->CurrentSequence(), &Record(first)) << "then it is tried again";
    // The retry began about 0.7 s in and fails again near 1.2 s, inside this step, which ends at
    // 1.3 s. With no other sequence to hand over to, it stays queued but is no longer current.
    StepSeconds(0.5);
    EXPECT_EQ(q->CurrentSequence(), nullptr) << "alone, it waits for the next hand-over";
    EXPECT_EQ(q->SequencesQueue()[0], &Record(first));
    EXPECT_EQ(Record(first).Count, 0);

    Target("Later");
    q->ProcessEvent(QuestEvent::PlayerDash);  // the next hand-over starts it again
    // The whole sequence runs again, so the 0.5 s wait has to pass once more before the check
    // finds the target.
    StepSeconds(0.6);
    EXPECT_TRUE(Record(first).IsCompleted());
    EXPECT_TRUE(q->SequencesQueue().empty());
}

TEST_F(Sequences, AFocusedElementEndsItsStepWhenPressedAndTheOverlayGoesOnEveryStop) {
    engine::SceneObject* button = Target("Press");
    // FocusStart holds until the button is pressed; FocusStop then takes the overlay down and, as
    // the last step, lets the quest count.
    Quest* quest = Guided("Q_Press", {{T::FocusStart, "Press"}, {T::FocusStop}});
    QuestManager* q = Quests();
    q->ProcessEvent(QuestEvent::PlayerDash);
    Step();
    EXPECT_TRUE(Game::UI()->Focusing());
    EXPECT_EQ(Game::UI()->FocusTarget(), button->GetComponent<engine::UIRect>());
    ASSERT_TRUE(engine::UIPointer::Tap(*button));
    StepSeconds(0.1);
    EXPECT_TRUE(Record(quest).IsCompleted());
    EXPECT_FALSE(Game::UI()->Focusing());

    // An element that goes while focused stops the guide and takes the overlay with it.
    engine::SceneObject* going = Target("Going");
    // There is no FocusStop here, so the overlay can go only through the stop itself. Q_Press is
    // already complete, which leaves this quest alone to answer the dash.
    Quest* stopped = Guided("Q_Stopped", {{T::FocusStart, "Going"}});
    q->ProcessEvent(QuestEvent::PlayerDash);
    Step();
    ASSERT_TRUE(Game::UI()->Focusing());
    going->SetActive(false);
    StepSeconds(0.1);
    EXPECT_FALSE(Game::UI()->Focusing());
    EXPECT_EQ(q->CurrentSequence(), nullptr);
    EXPECT_FALSE(Record(stopped).IsCompleted());
}

TEST_F(Sequences, AfterAClearNothingRunsAndTheNextSequenceStarts) {
    Target("Shown");
    // FocusIdle raises the overlay without naming a target, and WaitTap then keeps the sequence
    // alive, so there is something running to clear.
    Quest* idle = Guided("Q_Idle", {{T::FocusIdle}, {T::WaitTap}});
    QuestManager* q = Quests();
    q->ProcessEvent(QuestEvent::PlayerDash);
    Step();
    ASSERT_TRUE(Game::UI()->Focusing());
    q->ClearAllQuestSequences();
    EXPECT_EQ(q->CurrentSequence(), nullptr);
    EXPECT_TRUE(q->SequencesQueue().empty());
    EXPECT_FALSE(Game::UI()->Focusing());
    q->ClearAllQuestSequences();  // none runs: nothing to read
    // Clearing counted no progress, so the same quest can be queued again, and it becomes current
    // within this call.
    q->ProcessEvent(QuestEvent::PlayerDash);
    EXPECT_EQ(q->CurrentSequence(), &Record(idle)) << "a sequence starts again";
    Step();
    // Press and release are kept apart by stepped frames, so the guide meets them as two separate
    // moments of one tap.
    script.Press(3, engine::Vec2(10, 10));
    StepSeconds(0.1);
    script.Release(3);
    StepSeconds(0.1);
    EXPECT_TRUE(Record(idle).IsCompleted());
}

// A pausing window stops game time, not the guide's waits.
TEST_F(Sequences, WaitSecondsRunsOnThroughAPause) {
    // The first wait is still running at 0.9 s and over by 1.1 s. The second has no readable
    // number and must add no time, or the quest would not be complete by then.
    Quest* quest = Guided("Q_Wait", {{T::WaitSeconds, "1"}, {T::WaitSeconds, "soon"}});
    Game::Pause();
    Quests()->ProcessEvent(QuestEvent::PlayerDash);
    StepSeconds(0.9);
    EXPECT_FALSE(Record(quest).IsCompleted());
    StepSeconds(0.2);
    EXPECT_TRUE(Record(quest).IsCompleted()) << "a wait that is no number is skipped";
    Game::Unpause();
}

// A list of 20 rows of 50 in a view of 200: the middle row comes to the middle, the last to the
// end; the width, no larger than the view, stays.
TEST_F(Sequences, ScrollingBringsATargetAsNearTheMiddleAsTheContentAllows) {
    Json rows = Json::array();
    for (int i = 0; i < 20; ++i) {
        // Anchored to the top edge with a top pivot, row i covers 50 * i to 50 * i + 50 below the
        // content's top; 20 rows fill its height of 1000.
        Json row = {{"name", "Row" + std::to_string(i)},
                    {"components",
                     {{{"type", "UIRect"},
                       {"_anchorMin", {0, 1}},
                       {"_anchorMax", {1, 1}},
                       {"_pivot", {0.5, 1}},
                       {"_anchoredPosition", {0, -50 * i}},
                       {"_sizeDelta", {0, 50}}}}}};
        // Just the two rows under test become targets; both name the view as the scroll area to
        // move.
        if (i == 10 || i == 19)
            row["components"].push_back(
                {{"type", "QuestSequenceTarget"},
                 {"_id", "Row" + std::to_string(i)},
                 {"_rectTransfrom", "/Root/View/Content/Row" + std::to_string(i)},
                 {"_scroll", "/Root/View"}});
        rows.push_back(row);
    }
    engine::SceneObject* view = Build({{"name", "Root"},
                                       {"components", {{{"type", "UIRect"}}, {{"type", "Canvas"}}}},
                                       {"children",
                                        {{{"name", "View"},
                                          {"components",
                                           {{{"type", "UIRect"}, {"_sizeDelta", {300, 200}}},
                                            {{"type", "ScrollRect"},
                                             {"_content", "/Root/View/Content"},
                                             {"_horizontal", true}}}},
                                          {"children",
                                           {{{"name", "Content"},
                                             {"components",
                                              {{{"type", "UIRect"},
                                                {"_anchorMin", {0, 1}},
                                                {"_anchorMax", {1, 1}},
                                                {"_pivot", {0.5, 1}},
                                                {"_sizeDelta", {0, 1000}}}}},
                                             {"children", rows}}}}}}}})
                                    ->Find("View");
    Step();
    auto* scroll = view->GetComponent<engine::ScrollRect>();
    auto* middle = Quests()->FindTarget("Row10");
    auto* last = Quests()->FindTarget("Row19");
    ASSERT_NE(middle, nullptr);
    // Row 10's centre lies 525 from the top: 425 of 800 travel puts it mid-view.
    EXPECT_NEAR(middle->ScrollGoal().y, 425.0f / 800.0f, 1e-4f);
    // Row 19's centre is 975 from the top, so centring it would take 975 - 100 = 875, more than
    // the 800 of travel (1000 - 200). The goal is therefore held at 1.
    EXPECT_FLOAT_EQ(last->ScrollGoal().y, 1.0f);
    // The content is stretched to the view's width, which leaves no horizontal travel although
    // that axis is enabled, so the goal keeps the present x.
    EXPECT_FLOAT_EQ(middle->ScrollGoal().x, scroll->NormalizedPosition().x);
    bool done = false;
    // The call returns at once and the callback comes when the movement ends. It writes to a
    // local, so the scroll has to finish before the test returns.
    ASSERT_TRUE(middle->TryScroll([&] { done = true; }));
    StepSeconds(0.3);
    EXPECT_FALSE(done) << "half a second";
    StepSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 425.0f / 800.0f, 1e-4f);
}

}  // namespace
}  // namespace game::test
