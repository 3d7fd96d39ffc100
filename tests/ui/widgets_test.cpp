/*
 * Drives the widgets on the fixture's canvas: button, toggle, slider, tab group, layouts, tooltip,
 * rich text, links and list. Input is given by calling the handlers directly, and settings that
 * content would normally supply are written into the fields with SetField. Most results are read
 * back at once; a frame is stepped where a widget first has to settle. Tooltip placement and rich
 * text parsing are also checked as plain functions, with tables of cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/tab_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tooltip.h"
#include "engine/ui/ui_list.h"
#include "tests/ui/field_setter.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;

namespace {

class Widgets : public UiFixture {};

TEST_F(Widgets, AButtonTintsItsGraphicByState) {
    Image* image = MakeImage(canvas->Owner(), "Button", {0, 0}, {100, 100});
    // The button is told of no graphic; it tints the image on its own object. SetColors takes
    // effect at once, with no frame between.
    auto* button = image->Owner().AddComponent<Button>();
    ColorBlock colors;
    colors.normalColor = {1, 0, 0, 1};
    colors.highlightedColor = {0, 1, 0, 1};
    colors.pressedColor = {0, 0, 1, 1};
    colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    button->SetColors(colors);
    EXPECT_EQ(image->GetColor(), colors.normalColor);
    button->SetHighlighted(true);
    EXPECT_EQ(image->GetColor(), colors.highlightedColor);
    // The highlight is still on here, so this shows that pressed wins over highlighted.
    button->OnPointerDown({});
    EXPECT_EQ(image->GetColor(), colors.pressedColor);
    button->OnPointerUp({});
    // The highlight was never cleared either, so disabled wins over it too.
    button->SetInteractable(false);
    EXPECT_EQ(button->State(), SelectionState::Disabled);
    EXPECT_EQ(image->GetColor(), colors.disabledColor);
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    // Click on a button that is not interactable must not reach the listeners, even when called
    // from code.
    button->Click();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, TogglesShowTheirMarkAndTellRealChanges) {
    Image* box = MakeImage(canvas->Owner(), "Toggle", {0, 0}, {50, 50});
    Image* check = MakeImage(box->Owner(), "Check", {0, 0}, {50, 50});
    auto* toggle = box->Owner().AddComponent<Toggle>();
    SetField(*toggle, "_graphic", Ref<Graphic>(check));
    // One frame lets the toggle bring its mark in line with its own state, which is off.
    world.StepFrames(1);
    EXPECT_FALSE(check->Owner().ActiveSelf());
    std::vector<bool> heard;
    toggle->OnValueChanged().Add([&](bool on) { heard.push_back(on); });
    // Two entries are heard from four calls. The first is a change; the second repeats the value;
    // the third turns it off but asks for no notice; the click then flips it on again and is
    // heard.
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOn(false, false);
    toggle->OnPointerClick({});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_TRUE(check->Owner().ActiveSelf());
}

TEST_F(Widgets, SlidersKeepTheirValueInRange) {
    Image* track = MakeImage(canvas->Owner(), "Slider", {0, 0}, {100, 10});
    auto* slider = track->Owner().AddComponent<Slider>();
    slider->SetRange(100, 700);
    struct Case {
        float set, expect;
    };
    // NaN compares false with everything, so a plain clamp could let it through; the slider must
    // fall back to its minimum instead. The order of the cases matters, since the check after the
    // loop relies on 400 being set last.
    for (Case c : {Case{50, 100}, Case{900, 700}, Case{NAN, 100}, Case{400, 400}}) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->Value(), c.expect) << c.set;
    }
    // (400 - 100) / (700 - 100) is 0.5.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    // The value was 400 and is not set again, so SetRange itself has to pull it into the new
    // range.
    slider->SetRange(5, 1);  // an upside-down range collapses to its minimum
    EXPECT_EQ(slider->Value(), 5);
}

TEST_F(Widgets, ATabGroupShowsOneViewAndHighlightsItsButton) {
    // Tabs come from content; here they are built the same way through the field visitor.
    SceneObject* root = Child(canvas->Owner(), "Tabs");
    std::vector<Button*> buttons;
    std::vector<SceneObject*> views;
    for (int i = 0; i < 3; ++i) {
        Image* b = MakeImage(*root, "Tab" + std::to_string(i), {i * 100.0f, 0}, {100, 50});
        buttons.push_back(b->Owner().AddComponent<Button>());
        views.push_back(Child(*root, "View" + std::to_string(i)));
    }
    // Inactive until its tabs are set, as a loaded object wakes after its fields are read.
    SceneObject* holder = SceneObject::Create("Holder");
    holder->SetActive(false);
    auto* group = holder->AddComponent<TabGroup>();
    std::vector<Tab> tabs;
    for (size_t i = 0; i < 3; ++i) tabs.push_back({buttons[i], views[i]});
    SetField(*group, "_tabs", tabs);
    // Waking the group selects its first tab. The listener is added after this, so the list of
    // changes starts with the click.
    holder->SetActive(true);
    std::vector<int> changes;
    group->OnTabChanged().Add([&](int i) { changes.push_back(i); });
    EXPECT_TRUE(views[0]->ActiveSelf());
    EXPECT_FALSE(views[1]->ActiveSelf());
    buttons[2]->Click();
    // There are three tabs, so 7 is out of range: the selection stays at 2 and no change is told.
    group->Select(7);
    EXPECT_EQ(group->Current(), 2);
    EXPECT_TRUE(views[2]->ActiveSelf());
    EXPECT_FALSE(views[0]->ActiveSelf());
    EXPECT_TRUE(buttons[2]->Highlighted());
    EXPECT_FALSE(buttons[0]->Highlighted());
    EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(Widgets, LayoutsPlaceActiveChildrenInOrder) {
    // Makes children named C0, C1 and so on, all at the parent's origin with the given sizes, so
    // any other position comes from the layout.
    auto rects = [&](SceneObject& parent, std::vector<Vec2> sizes) {
        std::vector<UIRect*> out;
        for (size_t i = 0; i < sizes.size(); ++i) {
            SceneObject* c = Child(parent, "C" + std::to_string(i));
            out.push_back(Place(*c, {0, 0}, sizes[i]));
        }
        return out;
    };
    // A 300 x 400 panel at (0, 0) of the canvas.
    auto panel = [&](const char* name) {
        SceneObject* p = Child(canvas->Owner(), name);
        Place(*p, {0, 0}, {300, 400});
        return p;
    };
    {
        SceneObject* p = panel("Vertical");
        auto kids = rects(*p, {{50, 20}, {60, 30}, {70, 40}});
        // An inactive child takes up neither room nor spacing, so the third child follows the
        // first directly.
        kids[1]->Owner().SetActive(false);
        auto* v = p->AddComponent<VerticalLayoutGroup>();
        SetField(*v, "_padding", Padding{10, 10, 5, 5});
        SetField(*v, "_spacing", 5.0f);
        // The width is taken over by the layout, 300 less 10 on each side, while each child keeps
        // its own height.
        SetField(*v, "_controlChildSize", true);
        SetField(*v, "_fitToContent", true);
        v->Rebuild();
        // Fitting the content: 5 + 20 + 5 + 40 + 5 tall, width kept; the children hang from
        // the top, which came down with it.
        EXPECT_EQ(p->GetComponent<UIRect>()->SizeDelta(), Vec2(300, 75));
        // Measured from the new top at 75: 75 - 5 - 20 is 50 for the first child, and 50 - 5 - 40
        // is 5 for the next. The panel's pivot is at its bottom, so shrinking it lowers the top
        // and leaves its origin in place.
        EXPECT_EQ(kids[0]->CanvasRect(), (Rect{{10, 50}, {280, 20}}));
        EXPECT_EQ(kids[2]->CanvasRect(), (Rect{{10, 5}, {280, 40}}));
    }
    {
        SceneObject* p = panel("Horizontal");
        auto kids = rects(*p, {{50, 20}, {60, 30}});
        auto* h = p->AddComponent<HorizontalLayoutGroup>();
        SetField(*h, "_padding", Padding{10, 10, 5, 5});
        SetField(*h, "_spacing", 4.0f);
        h->Rebuild();
        // The children keep their sizes and align at the top: 400 - 5 - 20 is 375 and 400 - 5 - 30
        // is 365. The second starts at 10 + 50 + 4 = 64.
        EXPECT_EQ(kids[0]->CanvasRect(), (Rect{{10, 375}, {50, 20}}));
        EXPECT_EQ(kids[1]->CanvasRect(), (Rect{{64, 365}, {60, 30}}));
    }
    {
        SceneObject* p = panel("Grid");
        auto kids = rects(*p, {{1, 1}, {1, 1}, {1, 1}, {1, 1}});
        auto* g = p->AddComponent<GridLayoutGroup>();
        SetField(*g, "_padding", Padding{10, 10, 5, 5});
        SetField(*g, "_spacing", 10.0f);
        // The cell size replaces the children's own 1 x 1.
        SetField(*g, "_cellSize", Vec2(80, 50));
        g->Rebuild();
        // 280 wide inside: three 80-wide cells with 10 between fit, the fourth wraps.
        EXPECT_EQ(kids[2]->CanvasRect(), (Rect{{190, 345}, {80, 50}}));
        // The second row lies one cell and one spacing lower: 345 - 10 - 50 is 285.
        EXPECT_EQ(kids[3]->CanvasRect(), (Rect{{10, 285}, {80, 50}}));
    }
}

TEST_F(Widgets, TooltipsGoBesideTheAnchorAndStayOnScreen) {
    const Rect area{{0, 0}, {1000, 500}};
    struct Case {
        const char* name;
        Rect anchor;
        Vec2 size;
        Vec2 expect;
    };
    // The gap is 8. To the right, x is 100 + 50 + 8 = 158, and aligned tops give y as 250 - 100 =
    // 150. At 900 the right side would end at 1158, past the area, so x becomes 900 - 8 - 200 =
    // 692. After that the box is pushed back inside; if it is too tall for the area, its top is
    // kept, 500 - 600 = -100.
    const Case cases[] = {
        {"right of the anchor, tops aligned", {{100, 200}, {50, 50}}, {200, 100}, {158, 150}},
        {"no room on the right: left", {{900, 200}, {50, 50}}, {200, 100}, {692, 150}},
        {"pushed up from the bottom", {{100, 10}, {50, 20}}, {200, 100}, {158, 0}},
        {"pulled down from the top", {{100, 480}, {50, 40}}, {200, 100}, {158, 400}},
        {"larger than the area keeps its top-left", {{100, 200}, {50, 50}}, {1200, 600}, {0, -100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBeside(c.size, c.anchor, area, 8), c.expect) << c.name;

    Image* anchor = MakeImage(canvas->Owner(), "Slot", {900, 200}, {50, 50});
    SceneObject* box = Child(canvas->Owner(), "Tooltip");
    Place(*box, {0, 0}, {200, 100});
    auto* tooltip = box->AddComponent<Tooltip>();
    // Hidden first, so that ShowBeside has to activate the object as well as place it. The numbers
    // repeat the case with no room on the right.
    tooltip->Hide();
    tooltip->ShowBeside(*anchor->GetComponent<UIRect>());
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_EQ(box->GetComponent<UIRect>()->CanvasRect().min, Vec2(692, 150));
}

TEST_F(Widgets, RichTextSplitsIntoRuns) {
    // A run lists its text, colour, sprite, link and its start in the plain text. A sprite has no
    // text of its own but stands for one space in the plain text, so "10" after "for " and a
    // sprite starts at 5. A colour change inside a link splits it into runs that both carry the
    // link. Tags that are unknown, unmatched or name no colour stay as literal text.
    struct Case {
        const char* source;
        std::string plain;
        std::vector<TextRun> runs;
    };
    const Color red{1, 0, 0, 1}, half{0, 1, 0, 128 / 255.0f};
    const Case cases[] = {
        {"plain", "plain", {{"plain", {}, "", "", 0}}},
        {"a <color=red>b</color> c",
         "a b c",
         {{"a ", {}, "", "", 0}, {"b", red, "", "", 2}, {" c", {}, "", "", 3}}},
        {"<color=#00FF0080>g</color>", "g", {{"g", half, "", "", 0}}},
        {"for <sprite=8>10",
         "for  10",
         {{"for ", {}, "", "", 0}, {"", {}, "8", "", 4}, {"10", {}, "", "", 5}}},
        {"<sprite name=\"gold\">", " ", {{"", {}, "gold", "", 0}}},
        {"read <link=\"https://a.b/t\">the <color=red>terms</color></link>.",
         "read the terms.",
         {{"read ", {}, "", "", 0},
          {"the ", {}, "", "https://a.b/t", 5},
          {"terms", red, "", "https://a.b/t", 9},
          {".", {}, "", "", 14}}},
        {"1 < 2 </color> <b>x</b> <color=nope>",
         "1 < 2 </color> <b>x</b> <color=nope>",
         {{"1 < 2 </color> <b>x</b> <color=nope>", {}, "", "", 0}}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        RichText rich = RichText::Parse(c.source);
        EXPECT_EQ(rich.plain, c.plain);
        EXPECT_EQ(rich.runs, c.runs);
    }
    // Picked by its position in the table, so a case added before it shifts the index. LinkAt
    // counts in the plain text, where the link covers 5 to 13 and the full stop is 14.
    RichText terms = RichText::Parse(cases[5].source);
    EXPECT_EQ(terms.LinkAt(4), "");
    EXPECT_EQ(terms.LinkAt(5), "https://a.b/t");
    EXPECT_EQ(terms.LinkAt(13), "https://a.b/t");
    EXPECT_EQ(terms.LinkAt(14), "");
}

// No locator is installed here, so letters are found by the estimated width. In "go here now" the
// link covers characters 3 to 6, and character 8 is the n of "now".
TEST_F(Widgets, ALinkIsFoundUnderTheTapInAText) {
    SceneObject* o = Child(canvas->Owner(), "Text");
    Place(*o, {0, 0}, {1000, 20});
    auto* text = o->AddComponent<Text>();
    text->SetFontSize(20);  // 11 pixels a character by the estimate
    text->SetText("go <link=\"https://x.y\">here</link> now");
    EXPECT_EQ(FindLinkAt(*text, {5, 10}), "");
    EXPECT_EQ(FindLinkAt(*text, {3 * 11 + 5, 10}), "https://x.y");
    EXPECT_EQ(FindLinkAt(*text, {8 * 11 + 5, 10}), "");
    EXPECT_EQ(FindLinkAt(*text, {500, 100}), "");

    // Centred in a box two lines high: the one line sits in the middle of both ways.
    o->GetComponent<UIRect>()->SetSizeDelta({1000, 40});
    text->SetAlignment(TextAlignment::MiddleCenter);
    // Eleven letters take 121 pixels, so the line starts at 439.5. The last two checks show that a
    // point above the line, and the link's place before centring, now miss.
    float left = (1000 - 11 * 11) / 2.0f;  // "go here now"
    EXPECT_EQ(FindLinkAt(*text, {left + 3 * 11 + 5, 20}), "https://x.y");
    EXPECT_EQ(FindLinkAt(*text, {left + 3 * 11 + 5, 35}), "");
    EXPECT_EQ(FindLinkAt(*text, {3 * 11 + 5, 20}), "");
}

TEST_F(Widgets, ListsMakeAndDropEntriesFromTheirTemplate) {
    RegisterUiTypes();  // copies are made through the registered types
    SceneObject* list = Child(canvas->Owner(), "List");
    Place(*list, {0, 0}, {300, 300});
    SceneObject* entry = Child(*list, "Entry");
    Place(*entry, {0, 0}, {100, 20});
    entry->AddComponent<Image>();
    // The template stays inactive throughout, yet the copies made from it must be active.
    entry->SetActive(false);
    auto* ui = list->AddComponent<UIList>();
    ui->SetEntryTemplate(entry);
    std::vector<SceneObject*> three = ui->Resize(3);
    ASSERT_EQ(three.size(), 3u);
    for (SceneObject* e : three) {
        EXPECT_TRUE(e->ActiveInHierarchy());
        EXPECT_EQ(e->Parent(), list);
        EXPECT_NE(e->GetComponent<Image>(), nullptr);
    }
    std::vector<SceneObject*> one = ui->Resize(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], three[0]);  // reused
    // Dropped entries may still hang under the list until a frame has passed, so the children are
    // counted after one.
    world.StepFrames(1);
    EXPECT_EQ(list->ChildCount(), 2u);  // the template and one entry
    EXPECT_FALSE(entry->ActiveSelf());
}

}  // namespace
