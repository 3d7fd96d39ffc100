/*
 * Checks that input recorded while the game runs at one frame rate can be fed back at another with
 * the same effect on the simulation. A first world runs on scripted touches while Tape stores what
 * the input system settles. A second world takes its input from that Tape, and a Reader in each
 * world notes what the fixed steps saw so the two can be compared.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_touch_source.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// What the simulation read on each fixed step, and on which step the focus changed.
struct Reader : Component {
    std::vector<std::vector<Touch>> touches;
    std::vector<std::vector<InputAction>> actions;
    // Noted as fixed step counts, because frame numbers would differ between 60 and 144 frames a
    // second.
    std::vector<uint64_t> focusChanges;
    void FixedUpdate() override {
        touches.push_back(Input::Touches());
        std::vector<InputAction> pressed;
        for (InputAction a : {InputAction::SwapWeapon, InputAction::Interact})
            if (Input::ActionPressed(a)) pressed.push_back(a);
        actions.push_back(pressed);
    }
    void OnApplicationFocus(bool) override { focusChanges.push_back(Time::FixedStepCount()); }
};

// Both ends of the recording: Settled appends at the back and Next hands out from the front, so
// the order is kept. It is declared before both worlds in the test and so outlives the pointers
// they hold.
struct Tape final : InputObserver, InputSupplier {
    std::deque<InputSettling> settlings;
    void Settled(const InputSettling& s) override { settlings.push_back(s); }
    bool Next(bool paused, InputSettling& s) override {
        // On a mismatch of the paused state the entry stays at the front for a later call instead
        // of being dropped.
        if (settlings.empty() || settlings.front().paused != paused) return false;
        s = settlings.front();
        settlings.pop_front();
        return true;
    }
};

void Frames(World& world, int frames, int rate) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / rate);
}

// Fingers and keys at 60 frames a second, read back at 144 from what the input system handed on:
// every fixed step reads the same lists, and the focus changes between the same two steps.
TEST(InputReplay, WhatTheFixedStepsReadIsRecordedAndHandedOnAlikeAtAnotherFrameRate) {
    Tape tape;
    std::vector<std::vector<Touch>> recorded;
    std::vector<std::vector<InputAction>> recordedActions;
    std::vector<uint64_t> recordedFocus;
    {
        World world;
        InputSystem& input = world.EnsureSystem<InputSystem>();
        auto& script = input.EnsureSource<ScriptedTouchSource>();
        input.SetObserver(&tape);
        auto* reader = SceneObject::Create("Reader")->AddComponent<Reader>();
        script.Press(0, {100, 100});
        Frames(world, 3, 60);
        script.Move(0, {130, 90});
        script.Trigger(InputAction::SwapWeapon);
        Frames(world, 2, 60);
        input.Notify(AppNotice::FocusLost);
        // Down and up within one frame, so this tap has to survive without a frame in between.
        script.Press(1, {900, 300});
        script.Release(1);
        Frames(world, 20, 60);
        script.Release(0);
        script.Trigger(InputAction::Interact);
        Frames(world, 5, 60);
        // Copied out because the reader belongs to a world that ends with this block.
        recorded = reader->touches;
        recordedActions = reader->actions;
        recordedFocus = reader->focusChanges;
    }
    ASSERT_GT(recorded.size(), 20u);
    // Exactly one settling per fixed step. The replay relies on this to stay in line with the
    // steps.
    ASSERT_EQ(tape.settlings.size(), recorded.size());
    ASSERT_EQ(recordedFocus.size(), 1u);

    World world;
    InputSystem& input = world.EnsureSystem<InputSystem>();
    auto& script = input.EnsureSource<ScriptedTouchSource>();
    input.SetSupplier(&tape);
    auto* reader = SceneObject::Create("Reader")->AddComponent<Reader>();
    // The sources' own fingers and the window's notices fall away.
    script.Press(5, {10, 10});
    // If the supplier did not replace live input, finger 5 would show up in the touches and this
    // notice would add a second focus change.
    input.Notify(AppNotice::FocusGained);
    while (reader->touches.size() < recorded.size()) world.Step(1.0 / 144);
    EXPECT_EQ(reader->touches, recorded);
    EXPECT_EQ(reader->actions, recordedActions);
    EXPECT_EQ(reader->focusChanges, recordedFocus);
}

}  // namespace
