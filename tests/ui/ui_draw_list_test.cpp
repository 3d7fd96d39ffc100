/*
 * Checks the flat list of draw commands that a world's canvases are turned into. Each test builds
 * elements through the shared fixture, gathers the list, and compares the order, colours,
 * rectangles, glyphs and clips of its commands. A list is a snapshot, so a test that changes an
 * element gathers again before looking. The last test leaves the list aside and checks that a link
 * is found through real glyph positions, which needs a process-wide locator that is taken out
 * again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "ui_fixture.h"

namespace {

class UiDrawListTest : public UiFixture {
protected:
    // The default font may be null where it is not installed. Tests that lay out text skip
    // themselves then, while those with images alone still run.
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
    // Under is made after the fixture's canvas, yet -1 sorts it beneath, so its Floor becomes
    // command 0.
    under->SetSortingOrder(-1);
    MakeImage(under->Owner(), "Floor", {0, 0}, {1000, 500})->SetColor({0.5f, 0.5f, 0.5f, 1});
    // An inactive element gives no command, which is why five images yield four.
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
    // Neither a fill of zero nor a colour with zero alpha leaves anything to draw, so of the three
    // images just the bar reaches the list.
    Image* empty = MakeImage(canvas->Owner(), "Empty", {0, 0}, {10, 10});
    empty->SetType(ImageType::Filled);
    empty->SetFillAmount(0.0f);
    MakeImage(canvas->Owner(), "Invisible", {0, 0}, {10, 10})->SetColor({1, 1, 1, 0});

    UiDrawList list = Gather();
    ASSERT_EQ(list.commands.size(), 1u);
    const UiDrawCommand& c = list.commands[0];
    // The bar's own colour is never set, so the 0.5 here is the group's alpha carried into the
    // command.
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
    // Position and size both double: (10, 20) becomes (20, 40) and 200 x 30 becomes 400 x 60. The
    // font size goes from 12 to 24 with them, so the glyphs are laid out in screen pixels.
    EXPECT_EQ(label.rect, (Rect{{20, 40}, {400, 60}}));
    EXPECT_FLOAT_EQ(label.text.fontSize, 24.0f);
    ASSERT_EQ(label.text.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(label.text.glyphs[0].pen.x, 20.0f);
    EXPECT_EQ(list.commands[1].rect, (Rect{{0, 0}, {100, 50}}));

    // The same layout finds the character under a touch.
    const PlacedGlyph& second = label.text.glyphs[1];
    TextLayout same = LayoutTextElement(*text, {{"Go", {}, {}}}, Font::Default());
    // Half an advance to the right of the pen and 4 pixels above it is a point inside the second
    // letter, so index 1 is expected. The pen comes from the gathered command, so this fails if
    // the two layouts ever part.
    EXPECT_EQ(LocateCharacter(same, second.pen + Vec2(second.advance / 2, 4)), 1u);

    // An empty text gives no command, leaving just the panel.
    text->SetText("");
    EXPECT_EQ(Gather().commands.size(), 1u);
}

TEST_F(UiDrawListTest, RichTextsDrawTheirRunsAndMasksClip) {
    if (!Font::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
    SceneObject* view = Child(canvas->Owner(), "View");
    Place(*view, {100, 100}, {200, 100});
    view->AddComponent<RectMask>();
    SceneObject* o = Child(*view, "Label");
    Place(*o, {0, 0}, {400, 40});
    auto* text = o->AddComponent<Text>();
    text->SetText("a<color=red>b</color><sprite=Circle>");
    text->SetColor({1, 1, 1, 0.5f});
    MakeImage(*view, "Inside", {10, 10}, {20, 20});
    MakeImage(*view, "Outside", {300, 10}, {20, 20});  // wholly past the view's right edge

    UiDrawList list = Gather();
    // The label also runs past the view, from 100 to 500 against an edge at 300, but it overlaps
    // the view and so is kept and clipped.
    ASSERT_EQ(list.commands.size(), 2u);
    const UiDrawCommand& label = list.commands[0];
    ASSERT_EQ(label.text.glyphs.size(), 3u);  // a, b and the sprite; the tags are gone
    EXPECT_EQ(label.text.glyphs[2].codepoint, kSpriteGlyph);
    // A glyph holds the index of its span, and the style at that index carries the colour or the
    // sprite.
    const TextLayout::Style& red = label.text.styles[label.text.glyphs[1].span];
    ASSERT_TRUE(red.color);
    EXPECT_EQ(red.color->r, 1.0f);
    EXPECT_EQ(red.color->g, 0.0f);
    EXPECT_EQ(label.text.styles[label.text.glyphs[2].span].sprite, "Circle");
    for (const UiDrawCommand& c : list.commands) EXPECT_EQ(c.clip, (Rect{{100, 100}, {200, 100}}));
}

// Takes the locator out after each test, because it is process-wide and would otherwise answer
// link lookups in later tests that count on the estimated letter width.
class TextLocatorTest : public UiFixture {
protected:
    void TearDown() override {
        SetCharacterLocator(nullptr);
        UiFixture::TearDown();
    }
};

TEST_F(TextLocatorTest, LinksAreFoundByTheRealLayout) {
    if (!Font::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
    InstallTextLocator();
    SceneObject* o = Child(canvas->Owner(), "Label");
    Place(*o, {0, 0}, {600, 40});
    auto* text = o->AddComponent<Text>();
    text->SetFontSize(20);
    // Wide letters first: an estimate of a fixed advance per letter would land on the link.
    text->SetText("WWWWWW<link=\"more\">iiii</link>");
    TextLayout layout =
        LayoutTextElement(*text, SpansOf(RichText::Parse(text->GetText())), Font::Default());
    ASSERT_EQ(layout.glyphs.size(), 10u);
    float y = layout.lines[0].baseline + 5;
    // Glyphs 0 to 5 are the W's and 6 to 9 the link's i's, so 3 is plain text and 8 is inside the
    // link. Sampling at half the advance keeps both points away from the borders between letters.
    const PlacedGlyph& w = layout.glyphs[3];
    const PlacedGlyph& i = layout.glyphs[8];
    EXPECT_EQ(FindLinkAt(*text, {w.pen.x + w.advance / 2, y}), "");
    EXPECT_EQ(FindLinkAt(*text, {i.pen.x + i.advance / 2, y}), "more");
}

}  // namespace
