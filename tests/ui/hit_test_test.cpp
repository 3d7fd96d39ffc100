/*
 * Checks which graphics a hit test returns for a point and in what order. Images are laid over one
 * another, then the hierarchy, the sorting order or a single property decides what the same point
 * finds. Whole lists are compared, so an extra, lost or misplaced graphic fails the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;

namespace {

class HitTestTest : public UiFixture {};

TEST_F(HitTestTest, TopmostComesFirst) {
    Image* back = MakeImage(canvas->Owner(), "Back", {0, 0}, {200, 200});
    Image* inner = MakeImage(back->Owner(), "Inner", {50, 50}, {100, 100});
    Image* front = MakeImage(canvas->Owner(), "Front", {100, 100}, {200, 200});

    // All three cover this point: Back spans 0..200, Inner 50..150 and Front 100..300 on both
    // axes. A later sibling comes before an earlier one, and a child before its parent.
    EXPECT_EQ(HitTest({120, 120}), (std::vector<Graphic*>{front, inner, back}));
    EXPECT_EQ(HitTest({60, 60}), (std::vector<Graphic*>{inner, back}));
    EXPECT_EQ(HitTest({250, 250}), (std::vector<Graphic*>{front}));
    EXPECT_TRUE(HitTest({400, 400}).empty());

    front->Owner().SetSiblingIndex(0);
    EXPECT_EQ(HitTest({120, 120}), (std::vector<Graphic*>{inner, back, front}));
}

TEST_F(HitTestTest, HigherSortingOrderIsOnTopWhateverTheHierarchy) {
    Image* low = MakeImage(canvas->Owner(), "Low", {0, 0}, {100, 100});
    Canvas* popup = MakeCanvas("Popup");
    popup->SetSortingOrder(5);
    // As the first sibling the popup would lie lowest by hierarchy alone, so it takes the order of
    // 5 to put High first.
    popup->Owner().SetSiblingIndex(0);
    Image* high = MakeImage(popup->Owner(), "High", {0, 0}, {100, 100});
    EXPECT_EQ(HitTest({50, 50}), (std::vector<Graphic*>{high, low}));
}

TEST_F(HitTestTest, WhatIsNotATargetLetsThePointThrough) {
    struct Case {
        const char* name;
        std::function<void(Image& top, Canvas& topCanvas)> change;
    };
    const Case cases[] = {
        {"not a raycast target", [](Image& top, Canvas&) { top.SetRaycastTarget(false); }},
        {"group not blocking",
         [](Image& top, Canvas&) {
             // The group goes on Holder, so Top is affected only by what it inherits.
             top.Owner().Parent()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         }},
        {"inactive", [](Image& top, Canvas&) { top.Owner().SetActive(false); }},
        {"disabled", [](Image& top, Canvas&) { top.SetEnabled(false); }},
        {"canvas disabled", [](Image&, Canvas& c) { c.SetEnabled(false); }},
        {"world-space canvas",
         [](Image&, Canvas& c) { c.SetRenderMode(CanvasRenderMode::WorldSpace); }},
    };
    Image* below = MakeImage(canvas->Owner(), "Below", {0, 0}, {100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* topCanvas = MakeCanvas("TopCanvas");
        topCanvas->SetSortingOrder(1);
        SceneObject* holder = Child(topCanvas->Owner(), "Holder");
        Image* top = MakeImage(*holder, "Top", {0, 0}, {100, 100});
        // Top has to be hit before the change, or its absence afterwards would prove nothing.
        ASSERT_EQ(HitTest({50, 50}), (std::vector<Graphic*>{top, below}));
        c.change(*top, *topCanvas);
        EXPECT_EQ(HitTest({50, 50}), (std::vector<Graphic*>{below}));
        world.DestroyImmediate(&topCanvas->Owner());
    }
}

}  // namespace
