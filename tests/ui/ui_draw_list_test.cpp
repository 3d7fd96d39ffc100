#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "ui_fixture.h"

namespace {

class UiDrawListTest : public UiFixture {
protected:
    UiDrawList Gather() { return GatherUiDrawList(world, Font::Default()); }
};

TEST_F(UiDrawListTest, CanvasesDrawBySortingOrderAndElementsInHierarchyOrder) {
    Image* back = MakeImage(canvas->Owner(), "Back", {0, 0}, {100, 100});
    Image* front = MakeImage(canvas->Owner(), "Front", {10, 10}, {50, 50});
    Image* inner = MakeImage(front->Owner(), "Inner", {0, 0}, {20, 20});
    back->SetColor({1, 0, 0, 1});
    front->SetColor({0, 1, 0, 1});
    inner->SetColor({0, 0, 1, 1});
    Canvas* under = MakeCanvas("Under");
    under->SetSortingOrder(-1);
    MakeImage(under->Owner(), "Floor", {0, 0}, {1000, 500})->SetColor({0.5f, 0.5f, 0.5f, 1});
    MakeImage(canvas->Owner(), "Hidden", {0, 0}, {10, 10})->Owner().SetActive(false);

    UiDrawList list = Gather();
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_EQ(list.commands[0].color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(list.commands[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(list.commands[2].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(list.commands[3].color, (Color{0, 0, 1, 1}));
    // A child is placed inside its parent's rectangle.
    EXPECT_EQ(list.commands[3].rect, (Rect{{10, 10}, {20, 20}}));
}

TEST_F(UiDrawListTest, GroupsFadeAndFilledImagesKeepTheirAmount) {
    Image* bar = MakeImage(canvas->Owner(), "Bar", {0, 0}, {200, 20});
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(ImageFillMethod::Radial360);
    bar->SetFillAmount(0.25f);
    bar->SetSprite("Circle");
    auto* group = bar->Owner().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* empty = MakeImage(canvas->Owner(), "Empty", {0, 0}, {10, 10});
    empty->SetType(ImageType::Filled);
    empty->SetFillAmount(0.0f);
    MakeImage(canvas->Owner(), "Invisible", {0, 0}, {10, 10})->SetColor({1, 1, 1, 0});

    UiDrawList list = Gather();
    ASSERT_EQ(list.commands.size(), 1u);
    const UiDrawCommand& c = list.commands[0];
    EXPECT_FLOAT_EQ(c.color.a, 0.5f);
    EXPECT_EQ(c.sprite, "Circle");
    EXPECT_EQ(c.fillMethod, ImageFillMethod::Radial360);
    EXPECT_FLOAT_EQ(c.fillAmount, 0.25f);

    group->SetAlpha(0);
    EXPECT_TRUE(Gather().commands.empty());
}

TEST_F(UiDrawListTest, ReferenceResolutionScalesRectanglesAndTexts) {
    if (!Font::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
    canvas->SetReferenceResolution({500, 250});  // the 1000 x 500 screen is twice as big
    SceneObject* o = Child(canvas->Owner(), "Label");
    Place(*o, {10, 20}, {200, 30});
    auto* text = o->AddComponent<Text>();
    text->SetText("Go");
    text->SetFontSize(12);
    MakeImage(canvas->Owner(), "Panel", {0, 0}, {50, 25});

    UiDrawList list = Gather();
    ASSERT_EQ(list.commands.size(), 2u);
    const UiDrawCommand& label = list.commands[0];
    EXPECT_EQ(label.kind, UiDrawCommand::Kind::Text);
    EXPECT_EQ(label.rect, (Rect{{20, 40}, {400, 60}}));
    EXPECT_FLOAT_EQ(label.text.fontSize, 24.0f);
    ASSERT_EQ(label.text.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(label.text.glyphs[0].pen.x, 20.0f);
    EXPECT_EQ(list.commands[1].rect, (Rect{{0, 0}, {100, 50}}));

    // The same layout finds the character under a touch.
    const PlacedGlyph& second = label.text.glyphs[1];
    TextLayout same = LayoutTextElement(*text, {{"Go", {}, {}}}, Font::Default());
    EXPECT_EQ(LocateCharacter(same, second.pen + Vec2(second.advance / 2, 4)), 1u);

    text->SetText("");
    EXPECT_EQ(Gather().commands.size(), 1u);
}

}  // namespace
