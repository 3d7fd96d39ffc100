/*
 * Checks the window that offers a character talents from its run table: how many it offers, that
 * one choice is learned, and that it stays shut when nothing is left to learn. HeroWith() prepares
 * the table, the installed game and the hero; DrawTalent() then fills the window, and a choice
 * ends up in the hero's talent list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/pointer_input.h"
#include "game/presentation/talent_draw_window.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/character_talent.h"
#include "game/progression/character_talents.h"
#include "game/progression/skill_talents.h"
#include "tests/game_progression/progression_fixture.h"

namespace game::test {
namespace {

class TalentDraw : public ProgressionTest {
protected:
    template <class T>
    T* Talent(const std::string& name, int tiers, const std::string& className) {
        auto* talent = AddAsset<T>(name, className);
        talent->Name.Key = "@" + name;
        // The number of tiers sets how often the talent can be learned; the tiers stay blank
        // unless a test fills them.
        talent->TalentTiers.resize(size_t(tiers));
        return talent;
    }
    // The hero with a run table of these talents.
    Character* HeroWith(std::vector<game::Talent*> talents) {
        auto* table = AddAsset<TalentsTable>("HeroRun", "TalentsTable");
        for (game::Talent* t : talents) table->Talents.emplace_back(t);
        Install();
        Character* hero = Hero();
        auto* own = hero->Owner().AddComponent<CharacterTalents>();
        own->SetTalentTable(table);
        return hero;
    }
    TalentDrawWindow* Window() const { return Game::UI()->Find<TalentDrawWindow>(); }
};

TEST_F(TalentDraw, TwoDrawableTalentsOfferTwoAndATapLearnsOne) {
    auto* blast = Talent<GrenadeSkillTalent>("T_Blast", 3, "GrenadeSkillTalent");
    // Only the first tier carries a bonus, so the sum of 0.5 at the end shows that exactly this
    // tier was applied.
    blast->TalentTiers[0].GrenadeSkillMods.push_back({{{GrenadeSkillStat::Damage, 0.5f}}});
    auto* tough = Talent<CharacterTalent>("T_Tough", 1, "CharacterTalent");
    Character* hero = HeroWith({blast, tough});
    CharacterTalents::DrawTalent(*hero);
    ASSERT_TRUE(Window()->Active());
    ASSERT_EQ(Window()->Offers().size(), 2u) << "two, not three";
    std::set<const game::Talent*> offered;
    for (const TalentWrapper& w : Window()->Offers()) {
        offered.insert(w.Talent.Get());
        EXPECT_FALSE(w.Applied);
    }
    // Compared as sets, because the order of the offers is not fixed; the index to tap is looked
    // up below for the same reason.
    EXPECT_EQ(offered, (std::set<const game::Talent*>{blast, tough}));
    StepSeconds(0.5);  // the panel in place
    const size_t pick = Window()->Offers()[0].Talent.Get() == blast ? 0 : 1;
    // Fetched before the tap, while the window still lists its entries.
    engine::SceneObject* other = Window()->OfferEntries()[1 - pick];
    ASSERT_TRUE(engine::UIPointer::Tap(*Window()->OfferEntries()[pick]));
    EXPECT_FALSE(Window()->Active());
    EXPECT_FALSE(engine::UIPointer::Tap(*other)) << "gone with the choice";
    // A late choice made directly on the closed window must change nothing, so the hero still has
    // one talent.
    Window()->Choose(1 - pick);
    ASSERT_EQ(hero->Talents().size(), 1u) << "exactly one is chosen";
    EXPECT_EQ(hero->Talents()[0].Talent.Get(), blast);
    EXPECT_FLOAT_EQ(SumTalentStat<GrenadeSkillTalent>(hero->Talents(), GrenadeSkillStat::Damage),
                    0.5f);
}

TEST_F(TalentDraw, EveryTalentAtItsHighestTierOpensNoWindow) {
    auto* one = Talent<CharacterTalent>("T_One", 1, "CharacterTalent");
    auto* two = Talent<CharacterTalent>("T_Two", 2, "CharacterTalent");
    Character* hero = HeroWith({one, two});
    // Learned without the window: the first talent is now at 1 of 1 and the second at 1 of 2,
    // which leaves one offer.
    hero->LearnTalent(one);
    hero->LearnTalent(two);
    CharacterTalents::DrawTalent(*hero);
    ASSERT_TRUE(Window()->Active()) << "the second has a tier left";
    ASSERT_EQ(Window()->Offers().size(), 1u);
    EXPECT_TRUE(Window()->Offers()[0].Applied) << "the character's own wrapper";
    // Brings the second talent to 2 of 2, so the next draw has nothing to offer.
    Window()->Choose(0);
    StepSeconds(0.5);
    CharacterTalents::DrawTalent(*hero);
    EXPECT_FALSE(Window()->Active());
}

}  // namespace
}  // namespace game::test
