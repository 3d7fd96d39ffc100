/*
 * Checks how keys, mouse, real fingers and a gamepad are turned into the touches and actions that
 * the game reads. Each test sets device state on the DesktopInput source, steps the world, and
 * then reads the outcome through the static Input calls. Nothing is visible before a step, so the
 * number of frames between a change and a check is part of what is tested. Positions are in pixels
 * with y growing upwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/input/desktop_input.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

// A 1000 x 500 screen: the move finger goes down at (250, 150) and reaches 75 pixels, the look
// finger goes down at (750, 250), the dash taps at (750, 175).
class DesktopInputTest : public ::testing::Test {
protected:
    // The expected positions are pixel values of this size, and the size is global, so TearDown
    // puts the default back for other tests.
    void SetUp() override { Screen::SetSize(1000, 500); }
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // Looks a touch up by id, because its index depends on which other fingers are down. Returns
    // null when the finger is not there. Fetch it again after each step, as the list changes with
    // the frame.
    const Touch* Finger(int id) const {
        for (const Touch& t : Input::Touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }

    // Must be declared before desktop, which is a reference obtained from this world while the
    // members are initialised.
    World world;
    DesktopInput& desktop = world.EnsureSystem<InputSystem>().EnsureSource<DesktopInput>();
};

TEST_F(DesktopInputTest, WasdHoldsAMoveFingerOnTheLeftHalf) {
    desktop.SetKey(DesktopKey::W, true);
    world.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(250, 150));
    // A finger goes down at its centre and is displaced one frame later, so W needs two frames to
    // reach 150 + 75 = 225.
    world.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(250, 225));
    world.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    desktop.SetKey(DesktopKey::D, true);
    world.StepFrames(1);
    // Two keys do not add up to a longer reach: each axis gets 75 / sqrt(2), about 53, and the
    // length stays 75.
    Vec2 diagonal = Input::GetTouch(0).position - Vec2(250, 150);
    EXPECT_NEAR(diagonal.x, 75 / std::sqrt(2.0f), 1e-3);
    EXPECT_NEAR(diagonal.y, 75 / std::sqrt(2.0f), 1e-3);

    desktop.SetKey(DesktopKey::W, false);
    desktop.SetKey(DesktopKey::D, false);
    world.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for one frame and is then gone.
    world.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopInputTest, KeyTappedBetweenFramesStillMoves) {
    // Both changes arrive before any frame runs. The press must still give a Began, and the Ended
    // one frame later carries the full displacement, 250 - 75 = 175, so a quick tap is not lost.
    desktop.SetKey(DesktopKey::A, true);
    desktop.SetKey(DesktopKey::A, false);
    world.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    world.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(175, 150));
}

TEST_F(DesktopInputTest, ArrowsDragALookFingerOnTheRightHalf) {
    desktop.SetKey(DesktopKey::Left, true);
    world.StepFrames(1);
    ASSERT_NE(Finger(2), nullptr);
    EXPECT_EQ(Finger(2)->phase, TouchPhase::Began);
    EXPECT_EQ(Finger(2)->position, Vec2(750, 250));
    world.StepFrames(1);
    EXPECT_EQ(Finger(2)->phase, TouchPhase::Moved);
    // 0.4 screen widths per second for a 1/60 s frame.
    EXPECT_NEAR(Finger(2)->deltaPosition.x, -400.0f / 60.0f, 1e-3);
    EXPECT_EQ(Finger(2)->deltaPosition.y, 0);
    desktop.SetKey(DesktopKey::Left, false);
    world.StepFrames(1);
    EXPECT_EQ(Finger(2)->phase, TouchPhase::Ended);
}

TEST_F(DesktopInputTest, SpaceTapsTwiceOnTheRightHalfWithATapFinger) {
    // Space stays down for the whole test. Four phases in five frames leave exactly one frame
    // without the finger. It has id 3 although 1 and 2 are free, so ids are not simply packed from
    // the lowest.
    desktop.SetKey(DesktopKey::Space, true);
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < 5; ++frame) {
        world.StepFrames(1);
        if (const Touch* t = Finger(3)) {
            phases.push_back(t->phase);
            EXPECT_EQ(t->position, Vec2(750, 175));
        }
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended,
                                               TouchPhase::Began, TouchPhase::Ended}));
    // Held Space does not repeat.
    world.StepFrames(3);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopInputTest, MouseIsFingerZeroAndFingersShareIds) {
    desktop.SetMouseButton(true, {900, 100});
    // The key is set before the real finger lands, yet the move finger gets its id only during the
    // step. It finds 1 taken and moves on to 2.
    desktop.SetKey(DesktopKey::S, true);
    desktop.FingerDown(7, 42, {10, 10});
    world.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(900, 100));
    // The real finger took the lowest free id before the move finger asked for it.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(2).fingerId, 2);

    desktop.SetMousePosition({880, 120});
    world.StepFrames(1);
    EXPECT_EQ(Finger(0)->deltaPosition, Vec2(-20, 20));
    // The release brings a new position of its own, and the Ended touch must report that one and
    // not the last motion.
    desktop.SetMouseButton(false, {870, 120});
    desktop.FingerUp(7, 42);
    world.StepFrames(1);
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(Finger(0)->position, Vec2(870, 120));
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Ended);
}

TEST_F(DesktopInputTest, LosingFocusLiftsEverything) {
    desktop.SetMouseButton(true, {900, 100});
    desktop.SetKey(DesktopKey::W, true);
    desktop.SetKey(DesktopKey::Up, true);
    world.StepFrames(2);
    ASSERT_EQ(Input::TouchCount(), 3);
    // No key is released one by one here. The empty list two frames later shows that W and Up no
    // longer count as held, or their fingers would come down again.
    desktop.ReleaseAll();
    world.StepFrames(1);
    for (const Touch& t : Input::Touches()) EXPECT_EQ(t.phase, TouchPhase::Ended) << t.fingerId;
    world.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopInputTest, GamepadSticksMoveAndLookAndButtonsAct) {
    desktop.SetStick(PadStick::Left, {0.1f, 0.1f});  // inside the dead zone
    world.StepFrames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    desktop.SetStick(PadStick::Left, {1, 0});
    desktop.SetStick(PadStick::Right, {0, -1});
    // One frame puts the fingers down and the second displaces them, so the left stick at full
    // right reads 250 + 75 = 325.
    world.StepFrames(2);
    ASSERT_NE(Finger(1), nullptr);
    EXPECT_EQ(Finger(1)->position, Vec2(325, 150));
    ASSERT_NE(Finger(2), nullptr);
    EXPECT_LT(Finger(2)->deltaPosition.y, 0);

    // The two buttons take different ways: swapping weapons is reported as an action, while the
    // dash is a tap by a finger. The sticks hold ids 1 and 2, so the tap has 3.
    desktop.SetPadButton(PadButton::SwapWeapon, true);
    desktop.SetPadButton(PadButton::Dash, true);
    world.StepFrames(1);
    EXPECT_TRUE(Input::ActionPressed(InputAction::SwapWeapon));
    ASSERT_NE(Finger(3), nullptr);
    EXPECT_EQ(Finger(3)->phase, TouchPhase::Began);
}

TEST_F(DesktopInputTest, KeysNameTheirActions) {
    struct Case {
        DesktopKey key;
        InputAction action;
    };
    for (Case c :
         {Case{DesktopKey::Q, InputAction::SwapWeapon}, Case{DesktopKey::E, InputAction::UseSkill},
          Case{DesktopKey::F, InputAction::Interact},
          Case{DesktopKey::Escape, InputAction::Menu}}) {
        desktop.SetKey(c.key, true);
        world.StepFrames(1);
        EXPECT_TRUE(Input::ActionPressed(c.action)) << static_cast<int>(c.key);
        // The key is still down, so the action is reported on the frame of the press only and not
        // for as long as the key is held.
        world.StepFrames(1);
        EXPECT_FALSE(Input::ActionPressed(c.action));
        desktop.SetKey(c.key, false);
    }
}

}  // namespace
