#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/desktop_input.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_touch_source.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_blocker.h"
#include "engine/ui/interface_input.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_focus.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;

namespace {

// Input reaches the interface only through the input system, as a window's would: fingers from
// the scripted source, keys and the mouse from the desktop source.
class InterfaceInputTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        InputSystem& input = world.EnsureSystem<InputSystem>();
        script = &input.EnsureSource<ScriptedTouchSource>();
        desktop = &input.EnsureSource<DesktopInput>();
        world.EnsureSystem<InterfaceInput>();
    }

    Button* MakeButton(std::string name, Vec2 min, Vec2 size, std::vector<std::string>& clicks) {
        Image* image = MakeImage(canvas->Owner(), name, min, size);
        auto* button = image->Owner().AddComponent<Button>();
        button->OnClick().Add([&clicks, name] { clicks.push_back(name); });
        return button;
    }

    // Enough frames at 60 Hz for at least one fixed step.
    void Steps(int fixedSteps = 1) {
        const uint64_t until = Time::FixedStepCount() + static_cast<uint64_t>(fixedSteps);
        while (Time::FixedStepCount() < until) world.StepFrames(1);
    }

    ScriptedTouchSource* script = nullptr;
    DesktopInput* desktop = nullptr;
};

TEST_F(InterfaceInputTest, AFingerPressedAndReleasedOnAButtonClicksItOnAFixedStep) {
    std::vector<std::string> clicks;
    MakeButton("Play", {100, 100}, {200, 80}, clicks);
    world.StepFrames(1);

    script->Press(0, {150, 120});
    Steps();
    EXPECT_TRUE(InterfaceInput::Owns(0));
    script->Release(0);
    Steps();
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});

    // The mouse is a finger too.
    desktop->SetMouseButton(true, {160, 130});
    desktop->SetMouseButton(false, {160, 130});
    Steps(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play"}));
}

TEST_F(InterfaceInputTest, TheInterfaceKeepsItsFingersAndLeavesTheRestToTheGame) {
    std::vector<std::string> clicks;
    MakeButton("Play", {100, 100}, {200, 80}, clicks);
    world.StepFrames(1);

    // A drag that starts on the button stays the interface's wherever it goes, and clicks nothing.
    script->Press(0, {150, 120});
    script->Press(1, {700, 300});  // on nothing: the game's
    Steps();
    script->Move(0, {800, 400});
    Steps();
    EXPECT_TRUE(InterfaceInput::Owns(0));
    EXPECT_FALSE(InterfaceInput::Owns(1));
    // In the step it lifts the game still leaves it alone: its Ended touch is not the game's.
    script->Release(0);
    Steps();
    EXPECT_TRUE(InterfaceInput::Owns(0));
    Steps();
    EXPECT_FALSE(InterfaceInput::Owns(0));
    EXPECT_TRUE(clicks.empty());

    // The fingers the keys hold for the thumbs never press a button, even over one.
    Button* under = MakeButton("UnderTheDash", {0, 0}, {1000, 500}, clicks);
    under->Owner().SetSiblingIndex(0);
    desktop->SetKey(DesktopKey::Space, true);
    desktop->SetKey(DesktopKey::Space, false);
    Steps(6);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InterfaceInputTest, KeysMoveTheFocusAndPressTheFocusedButton) {
    std::vector<std::string> clicks;
    // Top row: A B; below: C.
    Button* a = MakeButton("A", {100, 300}, {150, 60}, clicks);
    Button* b = MakeButton("B", {400, 300}, {150, 60}, clicks);
    Button* c = MakeButton("C", {100, 100}, {150, 60}, clicks);
    world.StepFrames(1);
    EXPECT_EQ(UIFocus::Reachable(), (std::vector<Selectable*>{a, b, c}));

    auto press = [&](DesktopKey key) {
        desktop->SetKey(key, true);
        desktop->SetKey(key, false);
        Steps();
    };
    press(DesktopKey::Enter);  // nothing focused: nothing pressed here
    EXPECT_TRUE(clicks.empty());
    press(DesktopKey::Tab);
    EXPECT_EQ(UIFocus::Current(), a);
    EXPECT_EQ(a->State(), SelectionState::Selected);
    press(DesktopKey::Tab);
    EXPECT_EQ(UIFocus::Current(), b);
    EXPECT_EQ(a->State(), SelectionState::Normal);
    desktop->SetKey(DesktopKey::Shift, true);
    press(DesktopKey::Tab);
    desktop->SetKey(DesktopKey::Shift, false);
    EXPECT_EQ(UIFocus::Current(), a);
    press(DesktopKey::Down);
    EXPECT_EQ(UIFocus::Current(), c);
    press(DesktopKey::Tab);  // wraps round
    EXPECT_EQ(UIFocus::Current(), a);

    // The gamepad: the d-pad moves, a push of the stick moves once, A presses.
    desktop->SetPadButton(PadButton::Right, true);
    Steps();
    EXPECT_EQ(UIFocus::Current(), b);
    desktop->SetStick(PadStick::Left, {-0.9f, 0});
    desktop->SetStick(PadStick::Left, {-1.0f, 0.1f});  // still the same push
    Steps();
    EXPECT_EQ(UIFocus::Current(), a);
    desktop->SetStick(PadStick::Left, {0, 0});
    desktop->SetPadButton(PadButton::Dash, true);
    Steps();
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
    press(DesktopKey::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "A"}));

    // A blocker over the buttons (a dialogue in front) takes them out of reach.
    SceneObject* blocker = Child(canvas->Owner(), "Blocker");
    Place(*blocker, {0, 0}, {1000, 500});
    blocker->AddComponent<InputBlocker>();
    EXPECT_EQ(UIFocus::Current(), nullptr);
    press(DesktopKey::Tab);
    EXPECT_EQ(UIFocus::Current(), nullptr);
}

TEST_F(InterfaceInputTest, WhatTheInterfaceLeavesGoesToTheHandlerAndSlidersStep) {
    std::vector<InputAction> left;
    InterfaceInput::SetActionHandler(*canvas, [&](InputAction a) {
        left.push_back(a);
        return true;
    });
    SceneObject* track = Child(canvas->Owner(), "Volume");
    Place(*track, {100, 100}, {400, 40});
    track->AddComponent<Image>();
    auto* slider = track->AddComponent<Slider>();
    slider->SetRange(0, 1);
    slider->SetValue(0.5f);
    world.StepFrames(1);

    auto press = [&](DesktopKey key) {
        desktop->SetKey(key, true);
        desktop->SetKey(key, false);
        Steps();
    };
    press(DesktopKey::Enter);   // nothing focused
    press(DesktopKey::Escape);  // never the interface's own
    press(DesktopKey::Tab);
    EXPECT_EQ(UIFocus::Current(), slider);
    press(DesktopKey::Right);
    EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
    press(DesktopKey::Left);
    press(DesktopKey::Left);
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
    EXPECT_EQ(left, (std::vector<InputAction>{InputAction::Submit, InputAction::Menu}));

    // With navigation off (no window open in a run) the keys only reach the handler.
    left.clear();
    InterfaceInput::SetNavigation(false);
    EXPECT_EQ(UIFocus::Current(), nullptr);
    press(DesktopKey::Tab);
    press(DesktopKey::Enter);
    EXPECT_EQ(UIFocus::Current(), nullptr);
    EXPECT_EQ(left, (std::vector<InputAction>{InputAction::FocusNext, InputAction::Submit}));
}

TEST_F(InterfaceInputTest, TheMouseHighlightsWhatItRestsOn) {
    std::vector<std::string> clicks;
    Button* a = MakeButton("A", {100, 100}, {150, 60}, clicks);
    Button* b = MakeButton("B", {400, 100}, {150, 60}, clicks);
    desktop->SetMousePosition({150, 120});
    world.StepFrames(1);
    EXPECT_EQ(a->State(), SelectionState::Highlighted);
    EXPECT_EQ(b->State(), SelectionState::Normal);
    desktop->SetMousePosition({450, 120});
    world.StepFrames(1);
    EXPECT_EQ(a->State(), SelectionState::Normal);
    EXPECT_EQ(b->State(), SelectionState::Highlighted);
    desktop->MouseLeft();
    world.StepFrames(1);
    EXPECT_EQ(b->State(), SelectionState::Normal);
}

}  // namespace
