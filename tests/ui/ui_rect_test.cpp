/*
 * Checks how a UI rectangle is worked out from its anchors, pivot, position and size delta, and
 * how a canvas turns units into pixels. Rectangles are read back in canvas units through
 * CanvasRect and in pixels through ScreenRect, which has no value on a world-space canvas. Several
 * tests change a parent, the screen or the canvas after the child is set up, so they also hold the
 * child to following such changes without being touched.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/ui/ui_fixture.h"

using namespace engine;

namespace {

void ExpectRect(Rect expected, Rect actual) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f);
    EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f);
}

class UIRectTest : public UiFixture {};

// The size is the anchors' span plus the size delta, and the pivot point sits at that same
// fraction of the span, moved by the anchored position. For the margin case the span is 400 x 200,
// so the size is 380 x 180; its centre stays at (300, 150), which puts the min corner at (110,
// 60).
TEST_F(UIRectTest, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // The parent spans (100, 50) to (500, 250).
    const Case cases[] = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {{250, 100}, {100, 100}}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {{110, 70}, {30, 40}}},
        {"top-right corner, pivot at its own top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {50, 50},
         {{440, 190}, {50, 50}}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {{110, 60}, {380, 180}}},
        {"stretched across, bottom pivot",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         {0, 5},
         {0, 30},
         {{100, 155}, {400, 30}}},
    };
    SceneObject* parent = Child(canvas->Owner(), "Panel");
    Place(*parent, {100, 50}, {400, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rect = Child(*parent, c.name)->AddComponent<UIRect>();
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.anchoredPosition);
        rect->SetSizeDelta(c.sizeDelta);
        ExpectRect(c.expected, rect->CanvasRect());
        // The canvas has scale 1 and starts at the screen's origin, so the pixels equal the units
        // here.
        ExpectRect(c.expected, *rect->ScreenRect());
    }
}

TEST_F(UIRectTest, ParentChangesMoveTheChildren) {
    SceneObject* panel = Child(canvas->Owner(), "Panel");
    UIRect* panelRect = Place(*panel, {0, 0}, {200, 100});
    auto* fill = Child(*panel, "Fill")->AddComponent<UIRect>();
    // Anchors over the whole parent with a zero size delta make the fill exactly as large as the
    // panel, whatever the panel becomes.
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    panelRect->SetAnchoredPosition({300, 200});
    panelRect->SetSizeDelta({50, 60});
    ExpectRect({{300, 200}, {50, 60}}, fill->CanvasRect());
}

TEST_F(UIRectTest, OverlayCanvasScalesUnitsToPixels) {
    struct Case {
        int width, height;
        Vec2 reference;
        // 0 follows the width ratio and 1 the height ratio. Between them the blend is geometric:
        // ratios of 1 and 2 at 0.5 give the square root of 2, not 1.5.
        float match;
        float scale;
    };
    const Case cases[] = {
        {1920, 1080, {1280, 720}, 0.0f, 1.5f},
        {1920, 1080, {1280, 720}, 1.0f, 1.5f},
        {1280, 1440, {1280, 720}, 0.0f, 1.0f},
        {1280, 1440, {1280, 720}, 1.0f, 2.0f},
        {1280, 1440, {1280, 720}, 0.5f, std::sqrt(2.0f)},
        {1280, 1440, {0, 0}, 0.5f, 1.0f},  // no reference: the scale factor as set
    };
    SceneObject* corner = Child(canvas->Owner(), "Corner");
    auto* rect = corner->AddComponent<UIRect>();
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({100, 100});
    // One canvas and one element serve all the cases, so each case also shows that nothing is left
    // over from the scale before.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetSize(c.width, c.height);
        canvas->SetReferenceResolution(c.reference);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        // The top-right element sits in the screen's top-right corner, 100 units on a side.
        float side = 100 * c.scale;
        // At 1280 x 1440 with scale 2 the side is 200 pixels and the corner lies at (1080, 1240),
        // while the canvas itself measures 640 x 720 units.
        ExpectRect({{c.width - side, c.height - side}, {side, side}}, *rect->ScreenRect());
        ExpectRect({{0, 0}, {c.width / c.scale, c.height / c.scale}},
                   canvas->GetComponent<UIRect>()->CanvasRect());
    }
}

TEST_F(UIRectTest, WorldSpaceCanvasLaysOutAroundItsOriginAndHasNoScreenRect) {
    Canvas* bar = MakeCanvas("HealthBar");
    bar->SetRenderMode(CanvasRenderMode::WorldSpace);
    UIRect* barRect = bar->GetComponent<UIRect>();
    barRect->SetSizeDelta({2, 0.5f});
    auto* fill = Child(bar->Owner(), "Fill")->AddComponent<UIRect>();
    // The anchors cover the left half of the bar. The bar is centred on its origin and runs from
    // -1 to 1, so the fill runs from -1 to 0.
    fill->SetAnchors({0, 0}, {0.5f, 1});
    fill->SetSizeDelta({0, 0});
    ExpectRect({{-1, -0.25f}, {2, 0.5f}}, barRect->CanvasRect());
    ExpectRect({{-1, -0.25f}, {1, 0.5f}}, fill->CanvasRect());
    EXPECT_FALSE(fill->ScreenRect().has_value());
}

}  // namespace
