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

    script.Move(0, {110, 40});
    script.Move(0, {130, 45});
    EXPECT_EQ(Step(), Phases{P::Moved});
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(130, 45));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -5));
    EXPECT_EQ(Step(), Phases{P::Stationary});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0));

    script.Move(0, {140, 45});
    script.Release(0);
    EXPECT_EQ(Step(), Phases{P::Ended});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 0));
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
    EXPECT_EQ(Step(), (Phases{P::Began, P::Began}));
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(200, 10));
    EXPECT_EQ(Step(), (Phases{P::Ended, P::Moved}));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(20, 0));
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
    EXPECT_FALSE(Input::ActionPressed(InputAction::UseSkill));
}

TEST(InputWithoutSystem, ReadsAsNoTouches) {
    World world;
    world.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::ActionPressed(InputAction::Interact));
}

}  // namespace
