/*
 * Feeds scripted fingers, desktop keys and action triggers to an input manager and checks the
 * thumbs and gesture events that come out. The touch tests write their input as lists of frames:
 * Play applies one inner list, steps the world once and goes on. NewManager has to run before
 * Play, since enabling and disabling go through the stored pointer. Thumb state is read from the
 * manager after the last frame, while events are counted by collectors that live during the play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/desktop_input.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_input.h"
#include "engine/ui/ui_rect.h"
#include "game/core/events/player_events.h"
#include "game/core/events/presentation_events.h"
#include "game/player/input_manager.h"
#include "tests/game_player/player_fixture.h"

namespace game::test {
namespace {

using engine::Vec2;

// The screen is 1280 wide: x up to 640 is the left half.
constexpr float kHalf = 640;

// One input or world change within a frame. Only the touch kinds read the finger, and only Press
// and Move read the position; the constants below leave both at their defaults.
struct Op {
    enum Kind { Press, Move, Release, Cancel, Enable, Disable, LoseFocus, Pause, Unpause } kind;
    int finger = 0;
    Vec2 at{0};
};
Op Press(int finger, Vec2 at) {
    return {Op::Press, finger, at};
}
Op Move(int finger, Vec2 at) {
    return {Op::Move, finger, at};
}
Op Release(int finger) {
    return {Op::Release, finger, {}};
}
Op Cancel(int finger) {
    return {Op::Cancel, finger, {}};
}
const Op kEnable{Op::Enable};
const Op kDisable{Op::Disable};
const Op kLoseFocus{Op::LoseFocus};
const Op kPause{Op::Pause};
const Op kUnpause{Op::Unpause};

// The defaults describe an idle manager, so a case names just what differs. Touches, move and turn
// are the state after the last frame, whereas the two counts cover the whole case.
struct Expect {
    bool moveTouch = false;
    bool turnTouch = false;
    Vec2 move{0};
    Vec2 turn{0};
    size_t doubleTaps = 0;
    size_t swipes = 0;
};

// Each inner list is what happens before one fixed step; the manager starts enabled.
struct TouchCase {
    std::string name;
    std::vector<std::vector<Op>> frames;
    Expect expect;
};

class InputManagerTest : public PlayerTest {
protected:
    // Frames of one fixed step each: the thumbs are read on the fixed steps.
    InputManagerTest() {
        engine::Screen::SetSize(1280, 720);
        // One frame at 50 per second lasts 0.02 s, the length of a fixed step, so a single
        // StepFrames(1) brings one fixed step while time runs at its normal scale.
        world.TimeValues().targetFrameRate = 50;
    }

    void NewManager() {
        input = engine::SceneObject::Create("Input")->AddComponent<InputManager>();
        input->Enabled = true;
    }

    void Play(const std::vector<std::vector<Op>>& frames) {
        for (const auto& frame : frames) {
            // Operations in one list all land before the step, in the order written: in {kDisable,
            // Move(1, {600, 100})} the manager is already disabled when the step brings it the
            // movement. An empty list is simply a frame in which nothing new happens.
            for (const Op& op : frame) {
                switch (op.kind) {
                    case Op::Press:
                        script.Press(op.finger, op.at);
                        break;
                    case Op::Move:
                        script.Move(op.finger, op.at);
                        break;
                    case Op::Release:
                        script.Release(op.finger);
                        break;
                    case Op::Cancel:
                        script.Cancel(op.finger);
                        break;
                    case Op::Enable:
                        input->Enabled = true;
                        break;
                    case Op::Disable:
                        input->Enabled = false;
                        break;
                    case Op::LoseFocus:
                        world.NotifyFocus(false);
                        break;
                    case Op::Pause:
                        engine::Time::SetTimeScale(0);
                        break;
                    case Op::Unpause:
                        engine::Time::SetTimeScale(1);
                        break;
                }
            }
            world.StepFrames(1);
        }
    }

    InputManager* input = nullptr;
};

TEST_F(InputManagerTest, ScriptedTouchSequences) {
    // A look finger moved by 64 px turns by 64 × 35 / 1280.
    const float turn64 = 64.0f * 35.0f / 1280.0f;
    // Move is the offset held since the press, {150, 80} - {100, 100} = {50, -20}, while turn is
    // the movement of the last step alone, so an empty frame brings it back to zero. A second
    // press at {920, 310} is about 22 px from the first and counts as a double tap. One 41 px away
    // does not, but it starts a window of its own, so the press at 960, only 19 px from 941,
    // counts. The late tap comes 14 frames after the first, 0.28 s, when the window is over.
    const std::vector<TouchCase> cases = {
        {"a touch exactly at half the width moves",
         {{Press(0, {kHalf, 100})}},
         {.moveTouch = true}},
        {"a touch just right of the middle looks",
         {{Press(0, {kHalf + 1, 100})}},
         {.turnTouch = true}},
        {"the move stick is the offset from where the finger went down",
         {{Press(1, {100, 100})}, {Move(1, {150, 80})}},
         {.moveTouch = true, .move = {50, -20}}},
        {"the look finger's movement turns",
         {{Press(2, {900, 300})}, {Move(2, {964, 300})}},
         {.turnTouch = true, .turn = {turn64, 0}}},
        {"a resting look finger does not turn",
         {{Press(2, {900, 300})}, {Move(2, {964, 300})}, {}},
         {.turnTouch = true}},
        {"a second finger on the right half does not look",
         {{Press(2, {900, 300})}, {Press(3, {1000, 300})}, {Move(3, {1064, 300})}},
         {.turnTouch = true}},
        {"the look finger's end releases the role",
         {{Press(2, {900, 300})}, {Move(2, {964, 300})}, {Release(2)}},
         {}},
        {"after the look finger lifts, the next right touch looks",
         {{Press(2, {900, 300})},
          {Press(3, {1000, 300})},
          {Release(2)},
          {Move(3, {1064, 300})},
          {Press(4, {1100, 300})},
          {Move(4, {1164, 300})}},
         {.turnTouch = true, .turn = {turn64, 0}}},
        {"a second tap of the same finger nearby is a double tap",
         {{Press(3, {900, 300})}, {Release(3)}, {Press(3, {920, 310})}},
         {.turnTouch = true, .doubleTaps = 1}},
        {"a second tap 41 px away opens a new window instead",
         {{Press(3, {900, 300})},
          {Release(3)},
          {Press(3, {941, 300})},
          {Release(3)},
          {Press(3, {960, 300})}},
         {.turnTouch = true, .doubleTaps = 1}},
        {"a tap after the window closed is a new first tap",
         {{Press(3, {900, 300})},
          {Release(3)},
          {},
          {},
          {},
          {},
          {},
          {},
          {},
          {},
          {},
          {},
          {},
          {},
          {Press(3, {900, 300})}},
         {.turnTouch = true}},
        {"fingers 5 and above never double tap",
         {{Press(5, {900, 300})}, {Release(5)}, {Press(5, {900, 300})}},
         {.turnTouch = true}},
        {"a fast finger 0 swipes",
         {{Press(0, {100, 300})}, {Move(0, {500, 300})}},
         {.moveTouch = true, .move = {400, 0}, .swipes = 1}},
        {"a swipe waits out the cooldown",
         {{Press(0, {100, 300})}, {Move(0, {500, 300})}, {Move(0, {900, 300})}},
         {.moveTouch = true, .move = {800, 0}, .swipes = 1}},
        {"fingers 2 and above never swipe",
         {{Press(2, {100, 300})}, {Move(2, {500, 300})}},
         {.moveTouch = true, .move = {400, 0}}},
        {"while disabled the values hold and no gesture is raised",
         {{Press(1, {100, 100})},
          {Move(1, {150, 100})},
          {kDisable, Move(1, {600, 100})},
          {Press(3, {900, 300})},
          {Release(3)},
          {Press(3, {900, 300})}},
         {.moveTouch = true, .turnTouch = true, .move = {50, 0}}},
        {"releasing the move finger while disabled still frees the stick",
         {{Press(1, {100, 100})}, {Move(1, {150, 100})}, {kDisable, Release(1)}},
         {}},
        {"roles are claimed while disabled and read once enabled",
         {{kDisable, Press(1, {100, 100})}, {kEnable, Move(1, {130, 100})}},
         {.moveTouch = true, .move = {30, 0}}},
        {"a cancelled move finger frees the stick",
         {{Press(1, {100, 100})}, {Move(1, {150, 100})}, {Cancel(1)}},
         {}},
        {"after a cancel the next left touch moves",
         {{Press(1, {100, 100})}, {Cancel(1)}, {Press(4, {200, 100})}, {Move(4, {210, 120})}},
         {.moveTouch = true, .move = {10, 20}}},
        {"a finger lifted while the game is paused frees its stick",
         {{Press(1, {100, 100})}, {Move(1, {150, 100})}, {kPause, Release(1)}, {}, {kUnpause}, {}},
         {}},
        {"taps while the game is paused are not replayed after it",
         {{kPause, Press(3, {900, 300})},
          {Release(3)},
          {Press(3, {900, 300})},
          {Release(3)},
          {kUnpause},
          {},
          {}},
         {}},
        {"losing focus ends every touch",
         {{Press(1, {100, 100}), Press(2, {900, 300})},
          {Move(1, {150, 100}), Move(2, {964, 300})},
          {kLoseFocus},
          {Move(1, {200, 100}), Move(2, {1000, 300})}},
         {}},
    };
    // World, script and time scale are shared by the cases, so one that pauses must also unpause.
    // The loop never gives focus back either, and the case that loses it stands last.
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewManager();
        Raised<DoubleTapEvent> doubleTaps;
        Raised<SwipeEvent> swipes;

        Play(c.frames);

        EXPECT_EQ(input->MoveTouch(), c.expect.moveTouch);
        EXPECT_EQ(input->TurnTouch(), c.expect.turnTouch);
        EXPECT_NEAR(input->Move().x, c.expect.move.x, 1e-4);
        EXPECT_NEAR(input->Move().y, c.expect.move.y, 1e-4);
        EXPECT_NEAR(input->Turn().x, c.expect.turn.x, 1e-4);
        EXPECT_NEAR(input->Turn().y, c.expect.turn.y, 1e-4);
        EXPECT_EQ(doubleTaps.Count(), c.expect.doubleTaps);
        // A jump from 100 to 500 raises one swipe; the next jump, to 900, comes one frame or 0.02
        // s later and falls within the cooldown, so the count stays at 1.
        EXPECT_EQ(swipes.Count(), c.expect.swipes);

        // Lift every finger the case left down, and retire this manager.
        for (int finger = 0; finger < 6; ++finger) script.Release(finger);
        // The script outlives the manager, so a finger still down here would already be down for
        // the next case. The step passes the releases on while the old manager is still alive.
        world.StepFrames(1);
        world.Destroy(&input->Owner());
        world.StepFrames(1);
    }
}

TEST_F(InputManagerTest, GesturesCarryTheirPositionsAndHalves) {
    NewManager();
    Raised<DoubleTapEvent> doubleTaps;
    Raised<SwipeEvent> swipes;
    Play({{Press(3, {300, 200})}, {Release(3)}, {Press(3, {310, 200})}, {Release(3)}});
    // The finger jumps by -400. The eased position covers 0.24 of that, from 900 to 804, and the
    // swipe reports what is left: 500 - 804 = -304.
    Play({{Press(0, {900, 300})}, {Move(0, {500, 300})}});

    ASSERT_EQ(doubleTaps.Count(), 1u);
    EXPECT_EQ(doubleTaps.Events()[0].Position, engine::Vec3(310, 200, 0));
    EXPECT_TRUE(doubleTaps.Events()[0].LeftHalf);
    ASSERT_EQ(swipes.Count(), 1u);
    // The eased position followed 0.24 of the way (12 per second over a fixed step of 0.02 s).
    EXPECT_NEAR(swipes.Events()[0].Delta.x, -304.0f, 1e-3);
    EXPECT_EQ(swipes.Events()[0].Delta.z, 0.0f);
    // The finger started at 900 on the right and ended at 500, so the half is taken from where the
    // swipe arrives, not from where it began.
    EXPECT_TRUE(swipes.Events()[0].LeftHalf);
}

// The desktop's keys press virtual fingers that the gestures must take as a phone's thumbs.
TEST_F(InputManagerTest, DesktopKeysPlayAsTouches) {
    NewManager();
    auto& desktop = world.EnsureSystem<engine::InputSystem>().EnsureSource<engine::DesktopInput>();
    Raised<DoubleTapEvent> doubleTaps;

    // The key goes down and up before a single frame has run and still has to come out as one
    // double tap, so the taps must be played over the frames that follow.
    desktop.SetKey(engine::DesktopKey::Space, true);
    desktop.SetKey(engine::DesktopKey::Space, false);
    // StepSeconds counts 60 frames to the second whatever the frame rate: 0.2 gives 12 frames,
    // which last 0.24 s at the 50 set by this fixture.
    StepSeconds(0.2);
    ASSERT_EQ(doubleTaps.Count(), 1u);
    EXPECT_FALSE(doubleTaps.Events()[0].LeftHalf);

    desktop.SetKey(engine::DesktopKey::W, true);
    desktop.SetKey(engine::DesktopKey::Right, true);
    StepSeconds(0.1);
    EXPECT_TRUE(input->MoveTouch());
    EXPECT_GT(input->Move().y, 0.0f);
    EXPECT_NEAR(input->Move().x, 0.0f, 1e-3f);
    EXPECT_TRUE(input->TurnTouch());
    EXPECT_GT(input->Turn().x, 0.0f);

    desktop.SetKey(engine::DesktopKey::W, false);
    desktop.SetKey(engine::DesktopKey::Right, false);
    StepSeconds(0.1);
    EXPECT_FALSE(input->MoveTouch());
    EXPECT_FALSE(input->TurnTouch());
}

// A finger that goes down on a button is the interface's: it presses the button and never
// becomes a thumb, while the same drag beside the button looks.
TEST_F(InputManagerTest, ADragThatStartsOnAButtonTurnsNothing) {
    NewManager();
    world.EnsureSystem<engine::InterfaceInput>();
    engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::UIRect>();
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* object = engine::SceneObject::Create("Button");
    object->SetParent(canvas);
    auto* rect = object->AddComponent<engine::UIRect>();
    // With anchors and pivot at the zero corner, position and size read as plain pixels: the
    // button covers x from 1000 to 1200 and y from 500 to 600, all in the right half.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({1000, 500});
    rect->SetSizeDelta({200, 100});
    object->AddComponent<engine::Image>();
    int clicks = 0;
    object->AddComponent<engine::Button>()->OnClick().Add([&] { ++clicks; });

    // The first move stays inside at x 1180, the second leaves at 1250. A free finger would be
    // turning by then, so a zero turn shows that the claim made at the press outlasts leaving the
    // button.
    Play({{Press(0, {1100, 550})}, {Move(0, {1180, 560})}, {Move(0, {1250, 600})}});
    EXPECT_FALSE(input->TurnTouch());
    EXPECT_EQ(input->Turn(), Vec2(0));
    Play({{Release(0)}, {}});
    EXPECT_FALSE(input->TurnTouch());
    EXPECT_EQ(clicks, 0);  // dragged off: no click either

    Play({{Press(0, {1100, 550})}, {Release(0)}, {}});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input->TurnTouch());

    // Beside the button, the right half's first finger is the look thumb.
    Play({{Press(1, {900, 300})}, {Move(1, {964, 300})}});
    EXPECT_TRUE(input->TurnTouch());
    EXPECT_GT(input->Turn().x, 0.0f);
}

// The action keys reach the player on the fixed step after they were pressed: a frame with no
// fixed step in it keeps them for the next one.
TEST_F(InputManagerTest, ActionKeysLandOnTheNextFixedStep) {
    NewManager();
    Raised<UniversalButtonPressedEvent> buttons;
    // A frame now lasts about 6.9 ms against a fixed step of 20 ms, so two or three frames pass
    // for each fixed step.
    world.TimeValues().targetFrameRate = 144;
    // Up to just after a fixed step: the next frames have none for a while.
    const uint64_t step = engine::Time::FixedStepCount();
    while (engine::Time::FixedStepCount() == step) world.StepFrames(1);
    script.Trigger(engine::InputAction::UseSkill);
    // Less than one frame's time, under 7 ms, is left over from the step just taken. One more
    // frame brings that to less than 14 ms, short of 20, so no fixed step can fall in it.
    world.StepFrames(1);
    EXPECT_EQ(buttons.Count(), 0u);
    const uint64_t pressedBefore = engine::Time::FixedStepCount();
    // The bound of three steps ends the loop when no event comes, so the count check fails instead
    // of the test hanging.
    while (buttons.Count() == 0 && engine::Time::FixedStepCount() < pressedBefore + 3)
        world.StepFrames(1);
    ASSERT_EQ(buttons.Count(), 1u);
    EXPECT_EQ(buttons.Events()[0].Custom, CustomAction::PlayerUseSkill);
    EXPECT_EQ(engine::Time::FixedStepCount(), pressedBefore + 1);
}

}  // namespace
}  // namespace game::test
