#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/instantiate.h"
#include "engine/ui/pointer_input.h"
#include "game/presentation/end_game_window.h"
#include "game/presentation/info_window.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/statistic_window.h"
#include "game/run/stage_manager.h"
#include "tests/game_ui/run_ui_fixture.h"

namespace game::test {
namespace {

class RunWindows : public RunUiTest {
protected:
    RunWindows() {
        glyphs->Glyphs = {GlyphTemplate("G_A", true), GlyphTemplate("G_B", true),
                          GlyphTemplate("G_C", true), GlyphTemplate("G_D", true),
                          GlyphTemplate("G_Minor", false)};
    }
    UIManager* UI() const { return Game::UI(); }
    Glyph* Copy(size_t index) {
        engine::SceneObject* o =
            engine::Instantiate(glyphs->Glyphs[index]->Owner(), engine::Vec3(0, 0, 30),
                                engine::kIdentity, nullptr, stage);
        o->SetActive(true);
        return o->GetComponent<Glyph>();
    }
    // A finger's tap, on the frames: the windows pause the game.
    static bool Tap(const engine::SceneObject& o) {
        const bool hit = engine::UIPointer::Tap(o);
        return hit;
    }
    template <class F>
    void StepUntil(F done, int frames = 300) {
        for (int i = 0; i < frames && !done(); ++i) world.StepFrames(1);
    }
};

// The sequence runs on real time while the game stands still: the shade, then the result's own
// view, a while on screen, the continue action, and the window goes. Opened again midway, it
// starts afresh and continues once.
TEST_F(RunWindows, TheEndOfARunPlaysOnRealTimeWhilePausedAndStartsAfreshWhenReopened) {
    Install();
    Hero();
    int continued = 0;
    EndGameWindow* end = UI()->Find<EndGameWindow>();
    ASSERT_NE(end, nullptr);
    const EndGameWindowArgs defeat([&] { ++continued; }, EndGameResult::Defeat);
    UI()->OpenWindow<EndGameWindow>(defeat);
    ASSERT_TRUE(Game::Paused());
    // The shipped timings: 0.6 s of shade, 0.5 s to appear, 1.5 s shown, 0.4 s to fade out.
    StepSeconds(0.4);
    EXPECT_EQ(end->ShownView(), nullptr);
    StepSeconds(0.4);
    ASSERT_NE(end->ShownView(), nullptr);
    EXPECT_EQ(end->ShownView()->Owner().Name(), "Defeat");
    StepSeconds(1.0);
    UI()->CloseAll();
    UI()->OpenWindow<EndGameWindow>(defeat);
    EXPECT_EQ(end->ShownView(), nullptr) << "the views hide for the new sequence";
    StepSeconds(2.4);
    EXPECT_EQ(continued, 0);
    StepSeconds(0.4);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(end->Active());
    StepSeconds(0.6);
    EXPECT_FALSE(end->Active());
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Game::Paused());
}

// Closed as a plain look at the run, the statistics only hide; closed as the final results, they
// close (the game unpaused first) and lead through the fade back to the menu, the run unloaded.
TEST_F(RunWindows, ClosingTheFinalResultsLeadsToTheMenuAndAPlainLookOnlyHides) {
    Install();
    Hero();
    StatisticWindow* statistics = UI()->Find<StatisticWindow>();
    ASSERT_NE(statistics, nullptr);
    for (bool final : {false, true}) {
        SCOPED_TRACE(final);
        UI()->OpenWindow<StatisticWindow>(StatisticWindowArgs(player, final));
        ASSERT_TRUE(Game::Paused());
        StepUntil([&] { return !UI()->Fading(*statistics->Container()); });
        ASSERT_TRUE(Tap(statistics->CloseButton()->Owner()));
        EXPECT_FALSE(statistics->Active());
        EXPECT_FALSE(Game::Paused());
        StepSeconds(1.0);
        EXPECT_EQ(player->Character() == nullptr, final);
    }
}

// A full set of major glyphs: the page lists them with the count, a drop button lets one go (the
// glyph leaves the hero, its view goes, the count follows), and another can be taken then. The
// final results show the glyphs without drop buttons.
TEST_F(RunWindows, AMajorGlyphDroppedFromAFullSetMakesRoomForAnother) {
    Install();
    Character* hero = Hero();
    for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(player->Equip(Copy(i)));
    ASSERT_TRUE(player->Equip(Copy(4)));
    InfoWindow* info = UI()->Find<InfoWindow>();
    EXPECT_FALSE(player->Equip(Copy(3))) << "the set is full";
    EXPECT_TRUE(info->Active()) << "the page to make room on";
    EXPECT_GT(info->Scroll()->NormalizedPosition().y, 0.2f) << "scrolled to the major glyphs";
    info->Close();
    StepSeconds(0.1);
    // Opened from the HUD's button, as a player does.
    ASSERT_TRUE(Tap(*engine::UIPointer::FindPath(kHud + "Inventory")));
    ASSERT_TRUE(info->Active());
    EXPECT_EQ(info->ViewsOf(InfoSection::Weapons).size(), 1u);
    EXPECT_EQ(info->ViewsOf(InfoSection::MinorGlyphs).size(), 1u);
    const std::vector<InfoItemView*> majors = info->ViewsOf(InfoSection::MajorGlyphs);
    ASSERT_EQ(majors.size(), 3u);
    EXPECT_EQ(info->MajorGlyphsText()->GetText(), Translate("@MAJOR_GLYPHS") + " (3/3)");
    StepUntil([&] { return !UI()->Fading(*info->Container()); });
    const Item* dropped = majors[0]->Item();
    auto* view = dynamic_cast<InfoMajorGlyphView*>(majors[0]);
    ASSERT_TRUE(Tap(view->DropButton()->Owner()));
    world.StepFrames(1);
    EXPECT_EQ(hero->Glyphs().size(), 3u);
    EXPECT_EQ(dropped->Character(), nullptr);
    EXPECT_EQ(info->ViewsOf(InfoSection::MajorGlyphs).size(), 2u);
    EXPECT_EQ(info->MajorGlyphsText()->GetText(), Translate("@MAJOR_GLYPHS") + " (2/3)");
    info->Close();
    EXPECT_TRUE(player->Equip(Copy(3)));

    UI()->OpenWindow<StatisticWindow>(StatisticWindowArgs(player, false));
    const auto* statistics = UI()->Find<StatisticWindow>();
    ASSERT_EQ(statistics->ViewsOf(InfoSection::MajorGlyphs).size(), 3u);
    for (InfoItemView* major : statistics->ViewsOf(InfoSection::MajorGlyphs))
        EXPECT_FALSE(dynamic_cast<InfoMajorGlyphView*>(major)->DropButton()->Owner().ActiveSelf());
}

// The totals as the player reads them; a view tapped is the one selected and shows its tooltip;
// without a live hero the sections are empty.
TEST_F(RunWindows, TheInformationShowsTheRunsTotalsAndSelectsWhatIsTapped) {
    Install();
    Hero(2);
    player->SetSessionDamage(1234.5f);
    player->SetSessionTime(3725);
    player->SetSessionGold(999);
    UI()->OpenWindow<InfoWindow>(InfoWindowArgs(player));
    InfoWindow* info = UI()->Find<InfoWindow>();
    EXPECT_EQ(info->TotalDamageText()->GetText(), "1 234");
    EXPECT_EQ(info->TotalTimeText()->GetText(), "01:02:05");
    EXPECT_EQ(info->TotalGoldText()->GetText(), "999");
    EXPECT_EQ(info->TotalCompletedText()->GetText(),
              Translate("@COMPLETED_STAGES") + " (0/" +
                  std::to_string(Game::Stage()->TotalStages()) + ")");
    StepUntil([&] { return !UI()->Fading(*info->Container()); });
    const std::vector<InfoItemView*> weapons = info->ViewsOf(InfoSection::Weapons);
    ASSERT_EQ(weapons.size(), 2u);
    ASSERT_TRUE(Tap(weapons[1]->Owner()));
    EXPECT_EQ(info->SelectedView(), weapons[1]);
    EXPECT_TRUE(weapons[1]->Selected());
    EXPECT_FALSE(weapons[0]->Selected());
    EXPECT_TRUE(Shown("Game/UICanvas/WeaponTooltip"));
    info->Close();
    EXPECT_FALSE(Shown("Game/UICanvas/WeaponTooltip"));

    player->Unload();
    UI()->OpenWindow<InfoWindow>(InfoWindowArgs(player));
    EXPECT_TRUE(info->Views().empty());
}

}  // namespace
}  // namespace game::test
