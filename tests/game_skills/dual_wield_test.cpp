/*
 * Runs the dual wield skill on a caster holding two guns and follows it from use to expiry.
 * Gunslinger builds the caster and Skill fetches its skill as the concrete type; one test has the
 * use refused, the other checks magazines, buffs and hand sockets while the skill runs. Later
 * checks in the second test depend on the state left by earlier ones, so its steps cannot be
 * reordered.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/combat/skills/dual_wield_skill.h"
#include "game/combat/weapon.h"
#include "tests/game_skills/skills_fixture.h"

namespace game::test {
namespace {

class DualWieldTest : public SkillsTest {
protected:
    // secondStance goes to the right gun alone: 0 gives a pair the skill accepts, while the Sword
    // layer makes it refuse.
    Character* Gunslinger(int secondStance) {
        return Caster("SKL_DualWield", engine::Vec3(0), {{"_maxWeapons", 2}},
                      {Gun("Left"), Gun("Right", secondStance)});
    }
    static DualWieldSkill* Skill(Character* c) {
        return dynamic_cast<DualWieldSkill*>(c->GetSkill());
    }
};

TEST_F(DualWieldTest, ASwordAmongTheWeaponsRefusesTheSkillWithoutCostingItsCooldown) {
    SkillEvents events;
    Character* c = Gunslinger(static_cast<int>(WeaponAnimationLayer::Sword));
    ASSERT_EQ(c->Weapons().size(), 2u);
    DualWieldSkill* skill = Skill(c);
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(skill->Use(c));
    EXPECT_FALSE(skill->Active());
    EXPECT_TRUE(skill->CanUse());
    EXPECT_EQ(events.ready.size(), 1u) << "the reset says it is ready";
    EXPECT_EQ(c->Weapons()[0]->Owner().Parent(), &c->Owner()) << "nothing moved";
}

TEST_F(DualWieldTest, BothGunsFireFullFromBothHandsUntilTheTimeRunsOut) {
    Character* c = Gunslinger(0);
    ASSERT_EQ(c->Weapons().size(), 2u);
    // The selected gun stays in the main hand, the other goes to the off hand.
    Weapon* main = c->ActiveWeapon();
    Weapon* off = c->Weapons()[0].Get() == main ? c->Weapons()[1].Get() : c->Weapons()[0].Get();
    // Both magazines start below full, so full ones after the use can only be the skill's doing.
    main->SetMagazine(2);
    off->SetMagazine(0);
    const size_t buffs = c->Buffs().size();
    DualWieldSkill* skill = Skill(c);
    ASSERT_TRUE(skill->Use(c));
    EXPECT_TRUE(skill->Active());
    EXPECT_FLOAT_EQ(skill->Timer(), 8);
    EXPECT_TRUE(main->Active());
    EXPECT_TRUE(off->Active());
    EXPECT_EQ(main->Magazine(), main->ModedMaxMagazine());
    EXPECT_EQ(off->Magazine(), off->ModedMaxMagazine());
    EXPECT_EQ(c->Buffs().size(), buffs + 4);
    EXPECT_EQ(off->Owner().Parent()->Name(), "OffHandSocket");
    EXPECT_NE(main->Owner().Parent()->Name(), "OffHandSocket");
    const float damage = main->ModedDamage();

    // Selecting the other gun swaps the hands and keeps both out.
    c->SelectWeapon(c->Weapons()[0].Get() == off ? 0 : 1);
    EXPECT_TRUE(main->Active());
    EXPECT_EQ(main->Owner().Parent()->Name(), "OffHandSocket");
    // The names follow the hands again: from here main is the selected gun and off is the one
    // whose buffed damage was stored, so the later damage check compares the same gun with and
    // without the buff.
    std::swap(main, off);

    Seconds(8.1);
    EXPECT_FALSE(skill->Active());
    EXPECT_EQ(c->Buffs().size(), buffs);
    EXPECT_FALSE(off->Active()) << "only the selected one stays out";
    EXPECT_TRUE(main->Active());
    EXPECT_LT(off->ModedDamage(), damage) << "the damage buff is gone";

    // Used again, the four buffs come back once each.
    skill->SetCooldown(0);
    ASSERT_TRUE(skill->Use(c));
    EXPECT_EQ(c->Buffs().size(), buffs + 4);
}

}  // namespace
}  // namespace game::test
