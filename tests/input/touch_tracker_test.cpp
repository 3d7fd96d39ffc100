/*
 * Feeds scripted finger events to the input system and checks what frames, updates and fixed steps
 * then read back. Tests queue events on a ScriptedTouchSource, advance the world, and read the
 * result through the static Input calls. Nothing queued shows until the world steps, so the order
 * is queue, step, read. The fixture's Step runs one frame and returns the phases in touch order,
 * while the two probe components record what they saw from inside the world's own callbacks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_touch_source.h"

using namespace engine;

namespace {

class TouchTest : public ::testing::Test {
protected:
    // script refers to a source reached through the world's input system, so world has to be
    // declared before script: members are initialised in declaration order.
    TouchTest() : script(world.EnsureSystem<InputSystem>().EnsureSource<ScriptedTouchSource>()) {}

    // The phases of one frame, in touch order.
    std::vector<TouchPhase> Step() {
        world.StepFrames(1);
        std::vector<TouchPhase> phases;
        for (const Touch& t : Input::Touches()) phases.push_back(t.phase);
        return phases;
    }

    World world;
    ScriptedTouchSource& script;
};

using P = TouchPhase;
using Phases = std::vector<TouchPhase>;

TEST_F(TouchTest, HeldFingerReportsItsPhasesAndMovementFrameByFrame) {
    script.Press(0, {100, 50});
    EXPECT_EQ(Step(), Phases{P::Began});
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 50));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0));

    EXPECT_EQ(Step(), Phases{P::Stationary});
    EXPECT_EQ(Step(), Phases{P::Stationary});

    // Moves between two frames merge into one. The delta runs from the last frame's position, not
    // from the previous move: (100, 50) to (130, 45) gives (30, -5).
    script.Move(0, {110, 40});
    script.Move(0, {130, 45});
    EXPECT_EQ(Step(), Phases{P::Moved});
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(130, 45));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -5));
    EXPECT_EQ(Step(), Phases{P::Stationary});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0));

    // A move and a release in the same frame share the Ended phase, which still carries the last
    // stretch: 130 to 140 gives a delta of 10.
    script.Move(0, {140, 45});
    script.Release(0);
    EXPECT_EQ(Step(), Phases{P::Ended});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 0));
    // An ended touch is listed for one frame. After that the list is empty and index 0 is out of
    // range.
    EXPECT_EQ(Step(), Phases{});
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(TouchTest, EachFingerChangesPhaseOncePerFrame) {
    // A quick tap, a double tap and a move right behind a press all arrive between two frames.
    script.Press(3, {10, 10});
    script.Release(3);
    script.Press(3, {10, 10});
    script.Release(3);
    script.Press(1, {200, 10});
    script.Move(1, {220, 10});
    // A finger's further phase changes wait for later frames. Finger 3 needs four frames for its
    // two taps, and finger 1 still stands at its press position here because its move comes a
    // frame later.
    EXPECT_EQ(Step(), (Phases{P::Began, P::Began}));
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(200, 10));
    EXPECT_EQ(Step(), (Phases{P::Ended, P::Moved}));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(20, 0));
    // The second tap of finger 3 is a new touch at the end of the list, so finger 1 has slid to
    // index 0. GetTouch takes an index, not a finger id.
    EXPECT_EQ(Step(), (Phases{P::Stationary, P::Began}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_EQ(Step(), (Phases{P::Stationary, P::Ended}));
    EXPECT_EQ(Step(), (Phases{P::Stationary}));
}

TEST_F(TouchTest, UnknownFingersAndCancelsAreHandled) {
    script.Move(7, {1, 1});
    script.Release(8);
    EXPECT_EQ(Step(), Phases{});
    script.Press(4, {5, 5});
    script.Press(4, {6, 6});  // a lost release: still one touch
    EXPECT_EQ(Step(), Phases{P::Began});
    // The repeated press at (6, 6) comes out as a movement of the finger already down at (5, 5).
    EXPECT_EQ(Step(), Phases{P::Moved});
    script.Cancel(4);
    EXPECT_EQ(Step(), Phases{P::Canceled});
    EXPECT_EQ(Step(), Phases{});
}

// Records what the touch list held when it was read in a fixed step and in an update.
class TouchProbe final : public Component {
public:
    void FixedUpdate() override { fixed.push_back(Input::TouchCount()); }
    void Update() override { updates.push_back(Input::TouchCount()); }
    std::vector<int> fixed, updates;
};

TEST_F(TouchTest, TouchesAndActionsAreSettledOncePerFrameBeforeUpdates) {
    auto* probe =
        SceneObject::Create("Probe", world.CreateScene("S_Test"))->AddComponent<TouchProbe>();
    // This frame runs no fixed step: it adds the leading 0 to updates and nothing to fixed.
    world.StepFrames(1);
    script.Trigger(InputAction::UseSkill);
    script.Press(0, {1, 2});
    // Two fixed steps in this frame: both see the new touch, as does the update.
    world.Step(0.04);
    EXPECT_EQ(probe->fixed, (std::vector<int>{1, 1}));
    EXPECT_EQ(probe->updates, (std::vector<int>{0, 1}));
    EXPECT_TRUE(Input::ActionPressed(InputAction::UseSkill));
    EXPECT_FALSE(Input::ActionPressed(InputAction::Menu));
    world.StepFrames(1);
    // A triggered action reads as pressed for one frame.
    EXPECT_FALSE(Input::ActionPressed(InputAction::UseSkill));
}

// A finger pressed from a fixed step, as the built-in player presses: what each fixed step saw.
class FixedThumb final : public Component {
public:
    ScriptedTouchSource* script = nullptr;
    void FixedUpdate() override {
        ++step;
        if (step == 3) script->Press(0, {10, 10});
        if (step == 4) script->Move(0, {30, 10});
        if (step == 5) script->Release(0);
        // GetTouch throws on an empty list, so the count is tested first. The phase is read after
        // this step's own event is queued and still shows the older state: step 3 presses but
        // records -1, and step 4 records Began.
        seen.push_back(Input::TouchCount() == 0 ? -1 : static_cast<int>(Input::GetTouch(0).phase));
    }
    int step = 0;
    std::vector<int> seen;
};

// The frame rate changes how fixed steps fall into frames, but the phases seen step by step must
// come out the same.
TEST(FixedStepTouches, WhatAFixedStepPressesShowsInTheNextFixedStepAtAnyFrameRate) {
    const int rates[] = {30, 60, 144};
    std::vector<std::vector<int>> seen;
    for (int rate : rates) {
        World world;
        world.TimeValues().targetFrameRate = rate;
        auto& script = world.EnsureSystem<InputSystem>().EnsureSource<ScriptedTouchSource>();
        auto* thumb =
            SceneObject::Create("Thumb", world.CreateScene("S_Test"))->AddComponent<FixedThumb>();
        thumb->script = &script;
        while (thumb->step < 8) world.StepFrames(1);
        // The last frame may run more than one fixed step and overshoot eight, so the runs are cut
        // to equal length before they are compared.
        seen.push_back(std::vector<int>(thumb->seen.begin(), thumb->seen.begin() + 8));
    }
    const int none = -1;
    const auto began = static_cast<int>(P::Began), moved = static_cast<int>(P::Moved),
               ended = static_cast<int>(P::Ended);
    EXPECT_EQ(seen[0], (std::vector<int>{none, none, none, began, moved, ended, none, none}));
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[2], seen[0]);
}

TEST_F(TouchTest, ATapDuringAPauseIsNotReplayedToTheFixedStepsAfterIt) {
    auto* probe =
        SceneObject::Create("Probe", world.CreateScene("S_Test"))->AddComponent<TouchProbe>();
    script.Press(5, {1, 1});
    world.StepFrames(3);
    // With time stopped, frames go on consuming events: finger 5 ends while finger 6 begins, then
    // finger 6 ends. Both are over before time runs again.
    world.TimeValues().scale = 0;
    script.Release(5);
    script.Press(6, {2, 2});
    script.Release(6);
    EXPECT_EQ(Step(), (Phases{P::Ended, P::Began}));
    EXPECT_EQ(Step(), Phases{P::Ended});
    world.TimeValues().scale = 1;
    probe->fixed.clear();
    world.StepFrames(3);
    // Without a recorded fixed step the loop below would check nothing and pass.
    ASSERT_FALSE(probe->fixed.empty());
    for (int count : probe->fixed) EXPECT_EQ(count, 0);
}

TEST(InputWithoutSystem, ReadsAsNoTouches) {
    World world;
    world.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::ActionPressed(InputAction::Interact));
}

}  // namespace
