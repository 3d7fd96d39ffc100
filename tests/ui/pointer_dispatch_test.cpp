/*
 * Drives the interface with simulated fingers and checks what gets clicked, dragged, captured or
 * blocked. A test lays out widgets on the fixture's canvas, then either taps in one call or goes
 * through press, move and release with a finger id, which ties the calls of one touch together.
 * Results are read from counters that the click listeners raise and from the widgets' own values.
 * Positions are canvas units with y pointing up, and rectangles are given as minimum corner and
 * size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/focus_hole.h"
#include "engine/ui/input_blocker.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "tests/ui/field_setter.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;

namespace {

class PointerDispatch : public UiFixture {
protected:
    // The listener keeps a reference to the counter, so the counter has to outlive the last click
    // the button can get.
    Button* MakeButton(SceneObject& parent, std::string name, Vec2 min, Vec2 size, int& clicks) {
        Image* image = MakeImage(parent, std::move(name), min, size);
        auto* button = image->Owner().AddComponent<Button>();
        button->OnClick().Add([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(PointerDispatch, ATapByPointOrPathClicksTheButtonUnderIt) {
    int clicks = 0;
    Button* button = MakeButton(canvas->Owner(), "Play", {100, 100}, {200, 80}, clicks);
    // A label over the button is what the finger hits; the click goes up to the button.
    SceneObject* label = Child(button->Owner(), "Label");
    Place(*label, {0, 0}, {200, 80});
    label->AddComponent<Image>();

    // The button spans 100..300 by 100..180, so the point is inside. The path names objects from
    // the canvas down and needs no position.
    EXPECT_TRUE(UIPointer::Tap({150, 120}));
    EXPECT_TRUE(UIPointer::TapPath("Canvas/Play"));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(UIPointer::Tap({600, 400}));
    EXPECT_FALSE(UIPointer::TapPath("Canvas/Nothing"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerDispatch, WhatCoversOrDisablesAButtonKeepsItsClick) {
    struct Case {
        const char* name;
        std::function<void(Button&)> change;
    };
    // The group is added to Root and goes away with it. The blocker and the focus hole become
    // later siblings of Root, which puts them in front of the button.
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.SetInteractable(false); }},
        {"group not interactable",
         [](Button& b) {
             b.Owner().Parent()->AddComponent<CanvasGroup>()->SetInteractable(false);
         }},
        {"an input blocker on top",
         [this](Button&) {
             SceneObject* blocker = Child(canvas->Owner(), "Blocker");
             Place(*blocker, {0, 0}, {1, 1});  // its rectangle does not matter
             blocker->AddComponent<InputBlocker>();
         }},
        {"a focus hole elsewhere",
         [this](Button&) {
             SceneObject* focus = Child(canvas->Owner(), "Focus");
             Place(*focus, {0, 0}, {1000, 500});
             auto* other = MakeImage(canvas->Owner(), "Other", {700, 300}, {50, 50});
             // The hole opens over Other at 700..750 by 300..350, so the tap at (150, 150) meets
             // the covering part.
             focus->AddComponent<FocusHole>()->SetTarget(other->GetComponent<UIRect>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* root = Child(canvas->Owner(), "Root");
        int clicks = 0;
        Button* button = MakeButton(*root, "Button", {100, 100}, {100, 100}, clicks);
        c.change(*button);
        UIPointer::Tap({150, 150});
        EXPECT_EQ(clicks, 0);
        world.DestroyImmediate(root);
        // These sit beside Root, not under it, so destroying Root leaves them; a leftover blocker
        // would make the later cases pass for the wrong reason.
        for (const char* extra : {"Blocker", "Focus", "Other"})
            if (SceneObject* o = canvas->Owner().Find(extra)) world.DestroyImmediate(o);
    }
}

TEST_F(PointerDispatch, AFocusHoleLetsTouchesThroughOnlyOverItsTarget) {
    int inside = 0, outside = 0;
    Button* target = MakeButton(canvas->Owner(), "Target", {100, 100}, {100, 100}, inside);
    MakeButton(canvas->Owner(), "Elsewhere", {400, 100}, {100, 100}, outside);
    SceneObject* focus = Child(canvas->Owner(), "Focus");
    auto* rect = focus->AddComponent<UIRect>();
    // Anchors at both corners with no size delta stretch the object over the whole canvas, so
    // everything outside the hole is covered.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* hole = focus->AddComponent<FocusHole>();
    hole->SetTarget(target->GetComponent<UIRect>());
    hole->SetPadding(10);
    std::vector<UIRect*> shades;
    for (const char* name : {"Top", "Bottom", "Left", "Right"}) {
        SceneObject* shade = Child(*focus, name);
        shades.push_back(shade->AddComponent<UIRect>());
        // The visitor compares field names as strings and ignores a name it does not find, so
        // "_shade" plus the object's name has to match the component's field exactly.
        SetField(*hole, std::string("_shade") + name, Ref<UIRect>(shades.back()));
    }
    EXPECT_TRUE(UIPointer::Tap({150, 150}));
    // The target starts at x = 100 and the padding of 10 moves the hole's edge to 90, so 95 is off
    // the button but still in the hole.
    EXPECT_FALSE(UIPointer::IsOverInterface({95, 150}));  // the padding is free too
    // Tap is false here although the interface takes the touch, so a false result alone does not
    // mean the point is free for the game.
    EXPECT_FALSE(UIPointer::Tap({450, 150}));
    EXPECT_TRUE(UIPointer::IsOverInterface({450, 150}));  // swallowed
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
    hole->LayOutShades();
    // The hole is 90..210 on both axes of a 1000 by 500 canvas. Top and Bottom take the full
    // width, so Left and Right are only as tall as the hole, 120, and no two shades overlap.
    EXPECT_EQ(shades[0]->CanvasRect(), (Rect{{0, 210}, {1000, 290}}));
    EXPECT_EQ(shades[1]->CanvasRect(), (Rect{{0, 0}, {1000, 90}}));
    EXPECT_EQ(shades[2]->CanvasRect(), (Rect{{0, 90}, {90, 120}}));
    EXPECT_EQ(shades[3]->CanvasRect(), (Rect{{210, 90}, {790, 120}}));
    ASSERT_TRUE(hole->Hole());
    EXPECT_EQ(*hole->Hole(), (Rect{{90, 90}, {120, 120}}));
}

TEST_F(PointerDispatch, AReleaseAwayFromThePressOrADragGivesNoClick) {
    int clicks = 0;
    MakeButton(canvas->Owner(), "A", {100, 100}, {100, 100}, clicks);
    int others = 0;
    MakeButton(canvas->Owner(), "B", {300, 100}, {100, 100}, others);

    UIPointer::Press(0, {150, 150});
    UIPointer::Release(0, {350, 150});
    EXPECT_EQ(clicks + others, 0);

    // Moving within the threshold is still a tap; beyond it, a drag.
    UIPointer::Press(0, {150, 150});
    UIPointer::Move(0, {155, 150});
    UIPointer::Release(0, {155, 150});
    EXPECT_EQ(clicks, 1);
    UIPointer::Press(0, {110, 150});
    // Both ends are inside A, so it is the 80 units travelled that turn this into a drag, not
    // leaving the button.
    UIPointer::Move(0, {190, 150});
    UIPointer::Release(0, {190, 150});
    EXPECT_EQ(clicks, 1);

    // A cancelled touch never clicks.
    UIPointer::Press(0, {150, 150});
    UIPointer::Cancel(0);
    UIPointer::Release(0, {150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatch, FingersAreTrackedApart) {
    int a = 0, b = 0;
    MakeButton(canvas->Owner(), "A", {100, 100}, {100, 100}, a);
    MakeButton(canvas->Owner(), "B", {300, 100}, {100, 100}, b);
    EXPECT_TRUE(UIPointer::Press(1, {150, 150}));
    EXPECT_TRUE(UIPointer::Press(2, {350, 150}));
    EXPECT_FALSE(UIPointer::Press(3, {800, 400}));  // on the game, not the interface
    EXPECT_TRUE(UIPointer::IsCaptured(1));
    EXPECT_FALSE(UIPointer::IsCaptured(3));
    // Lifted in the opposite order to the presses: each release has to find its own finger's
    // button by id.
    UIPointer::Release(2, {350, 150});
    UIPointer::Release(1, {150, 150});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(UIPointer::IsCaptured(1));
}

TEST_F(PointerDispatch, AButtonDestroyedByItsOwnClickOrMidPressIsLeftAlone) {
    int clicks = 0;
    Button* first = MakeButton(canvas->Owner(), "First", {100, 100}, {100, 100}, clicks);
    // This listener runs after the counting one, in the middle of the click, so the dispatch
    // cannot rely on the button once its listeners have been called.
    first->OnClick().Add([this, first] { world.DestroyImmediate(&first->Owner()); });
    EXPECT_TRUE(UIPointer::Tap({150, 150}));
    EXPECT_EQ(clicks, 1);

    Button* second = MakeButton(canvas->Owner(), "Second", {100, 100}, {100, 100}, clicks);
    UIPointer::Press(0, {150, 150});
    world.DestroyImmediate(&second->Owner());
    UIPointer::Release(0, {150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatch, SlidersAndScrollViewsFollowTheFinger) {
    Image* track = MakeImage(canvas->Owner(), "Slider", {100, 100}, {200, 20});
    auto* slider = track->Owner().AddComponent<Slider>();
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> heard;
    slider->OnValueChanged().Add([&](float v) { heard.push_back(v); });
    // The press alone already sets the value: 150 is a quarter of the way from 100 to 300, which
    // is 2.5 of 10 and is heard as 3. The release repeats 10 and is not heard again.
    UIPointer::Press(0, {150, 110});
    UIPointer::Move(0, {400, 110});  // past the end
    UIPointer::Release(0, {400, 110});
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(heard, (std::vector<float>{3, 10}));  // 2.5 rounds to even

    // A viewport of 100 over a content of 300: dragging up reveals the lower part, clamped.
    Image* view = MakeImage(canvas->Owner(), "Scroll", {500, 100}, {100, 100});
    auto* scroll = view->Owner().AddComponent<ScrollRect>();
    SceneObject* content = Child(view->Owner(), "Content");
    auto* contentRect = content->AddComponent<UIRect>();
    // Anchor and pivot at the top left keep the content's top on the viewport's top, y = 200, when
    // the position is zero. It then reaches down to y = -100.
    contentRect->SetAnchors({0, 1}, {0, 1});
    contentRect->SetPivot({0, 1});
    contentRect->SetSizeDelta({100, 300});
    scroll->SetContent(contentRect);
    view->Owner().AddComponent<RectMask>();
    // An entry low in the content lies below the viewport: it cannot be touched there.
    int entryClicks = 0;
    Image* entry = MakeImage(*content, "Entry", {0, 100}, {100, 50});
    entry->Owner().AddComponent<Button>()->OnClick().Add([&] { ++entryClicks; });
    // The entry lies at y = 0..50, so the point is on it, but the mask cuts off everything below
    // the viewport's edge at 100.
    EXPECT_FALSE(UIPointer::Tap({550, 25}));
    UIPointer::Press(0, {550, 120});
    // The content can travel 300 - 100 = 200, and the finger moves up 80, giving 80 / 200 = 0.4.
    // Zero is the top of the content and 1 its bottom.
    UIPointer::Move(0, {550, 200});
    UIPointer::Release(0, {550, 200});
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.4f, 1e-5f);
    // Half the travel lifts the entry by 100, to y = 100..150, where the mask lets it be touched.
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_TRUE(UIPointer::Tap({550, 125}));  // scrolled into the view
    EXPECT_EQ(entryClicks, 1);
    scroll->ScrollBy({0, 1000});
    EXPECT_EQ(scroll->NormalizedPosition().y, 1.0f);
    scroll->ScrollBy({0, -5000});
    EXPECT_EQ(scroll->NormalizedPosition().y, 0.0f);
    EXPECT_EQ(contentRect->AnchoredPosition(), Vec2(0, 0));
}

}  // namespace
