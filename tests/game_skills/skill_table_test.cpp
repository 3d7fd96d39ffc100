/*
 * Runs one shared test body over a list of skill names. A chain of branches picks the caster, an
 * enemy or ally where one is needed, and a condition that holds once the skill has worked. The
 * common tail then uses the skill and steps the world until that condition is met or 6 s have
 * gone. A new skill needs both a name in the list at the end and a branch in the chain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/combat/buff.h"
#include "game/combat/skills/boss_skills.h"
#include "game/combat/skills/dual_wield_skill.h"
#include "game/combat/skills/owner_skills.h"
#include "game/combat/statuses.h"
#include "game/combat/weapon.h"
#include "tests/game_skills/skills_fixture.h"

namespace game::test {
namespace {

// Every shipped skill, used once by a caster at the centre of a small arena, shows its effect.
class SkillTableTest : public SkillsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SkillTableTest, OneUseShowsItsEffect) {
    const std::string name = GetParam();
    const engine::Vec3 ahead(0, 0, 5);
    Character* caster = nullptr;
    Character* enemy = nullptr;
    Skill* skill = nullptr;
    // The conditions capture the locals of the test body by reference and run only at the end, so
    // they may read skill although it is still null when most of them are written.
    std::function<bool()> effect;
    const auto damaged = [&] { return DamageTo(enemy) > 0; };

    // Common setup for skills that hurt an enemy: the branch chooses where the enemy stands, and
    // may replace effect afterwards when damage alone is not the proof.
    const auto withEnemy = [&](engine::Vec3 at) {
        caster = Caster(name);
        enemy = Target("Enemy", at);
        effect = damaged;
    };
    if (name == "SKL_Grenade" || name == "SKL_DisintegrationBeams" || name == "SKL_Laser" ||
        name == "SKL_GolemLaser" || name == "SKL_ThrowBigRock" || name == "SKL_ThrowRocks" ||
        name == "SKL_ColumnThrow") {
        withEnemy(ahead);
    } else if (name == "SKL_MeleeHit" || name == "SKL_Explode" || name == "SKL_PhoenixFeather" ||
               name == "SKL_Avalanche") {
        withEnemy({0, 0, 1.5});
    } else if (name == "SKL_DisintegrationSpheres") {
        withEnemy({3, 0, 0});
    } else if (name == "SKL_Discharge") {
        withEnemy({0, 0, 2});
        // The charges are given first so that a count of 0 afterwards shows they were spent;
        // without them it would be 0 from the start.
        caster->SetPowerCharges(2);
        effect = [&] { return damaged() && caster->PowerCharges() == 0; };
    } else if (name == "SKL_AreaStatus") {
        withEnemy({0, 0, 2});
        effect = [&] { return Buff::HasBuff<FireStatus>(*enemy); };
    } else if (name == "SKL_DualWield") {
        // Neither gun gets the sword stance, with which the skill would refuse the use.
        caster = Caster(name, engine::Vec3(0), {{"_maxWeapons", 2}}, {Gun("A"), Gun("B")});
        effect = [&] { return dynamic_cast<DualWieldSkill*>(skill)->Active(); };
    } else if (name == "SKL_WeaponFire") {
        caster = Caster(name, engine::Vec3(0), {{"_maxWeapons", 2}}, {Gun("A"), Gun("B")});
        enemy = Target("Enemy", ahead);
        effect = damaged;
    } else if (name == "SKL_ReloadWeapon") {
        caster = Caster(name, engine::Vec3(0), {}, {Gun("A")});
        // Starting from a single round makes a magazine of 10 proof of the reload.
        caster->ActiveWeapon()->SetMagazine(1);
        effect = [&] { return caster->ActiveWeapon()->Magazine() == 10; };
    } else if (name == "SKL_DamageSelf") {
        caster = Caster(name, engine::Vec3(0), {{"_maxHealth", 100}});
        effect = [&] { return caster->Health() == 50; };
    } else if (name == "SKL_GetCharges") {
        caster = Caster(name);
        effect = [&] {
            return caster->PowerCharges() == 1 && caster->FrenzyCharges() == 1 &&
                   caster->EnduranceCharges() == 1;
        };
    } else if (name == "SKL_UseCharacter") {
        // A trigger skill of a shot fires its owner's own skill.
        caster = Caster("SKL_GetCharges");
        // Setting skill here keeps the later fallback from replacing it with the caster's own. One
        // power charge on the caster then shows that SKL_GetCharges was triggered through the
        // shot's skill.
        skill = SpawnObject({{"name", "Shot"}, {"template", name}})->GetComponent<Skill>();
        effect = [&] { return caster->PowerCharges() == 1; };
    } else if (name == "SKL_RandomBuff") {
        caster = Caster(name);
        effect = [&] { return caster->Buffs().size() == 1; };
    } else if (name == "SKL_DropItem") {
        caster = Caster(name);
        // The loot manager throws the items; without one the use still succeeds.
        effect = [] { return true; };
    } else if (name == "SKL_CharacterHighlight") {
        caster = Caster(name);
        effect = [&] {
            return dynamic_cast<CharacterHighlightSkill*>(skill)->Applied() &&
                   caster->Owner().LocalScale().x > 1.2f;
        };
    } else if (name == "SKL_EnergyLink") {
        caster = Caster(name);
        // The last argument puts this target on the caster's side, so it is an ally and not an
        // enemy.
        Character* ally = Target("Ally", {2, 0, 0}, 100, 0);
        // ally is local to this branch, so the pointer is copied; a reference to it would dangle
        // by the time the condition runs.
        effect = [&, ally] {
            return ally->ModedDeathAvoidChance() == 1 && ActiveCount(Props("PROP_EnergyLink")) == 1;
        };
    } else if (name == "SKL_LaserTrap") {
        withEnemy(ahead);
        effect = [&] { return ActiveCount(Props("PROP_LaserTrap")) == 3; };
    } else if (name == "SKL_GroundRocks") {
        withEnemy(ahead);
        effect = [&] { return ActiveCount(Props("PROP_GroundRock")) == 6; };
    } else if (name == "SKL_AntimatterShield") {
        caster = Caster(name);
        effect = [&] {
            auto* shield = dynamic_cast<AntimatterShieldSkill*>(skill);
            return shield->PhaseActive() && shield->Pillar() && caster->ModedInvincibility() > 0;
        };
    } else if (name == "SKL_Summon") {
        caster = Caster(name);
        effect = [&] { return dynamic_cast<SummonSkill*>(skill)->AliveMinions() == 2; };
    } else {
        // FAIL returns from the test body, so a listed name without a branch does not go on to the
        // null caster below.
        FAIL() << "no case for " << name;
    }
    // Only the SKL_UseCharacter branch has set skill by now; the others use the one their caster
    // carries.
    if (!skill) skill = caster->GetSkill();
    ASSERT_NE(skill, nullptr);
    Seconds(0.05);
    EXPECT_TRUE(skill->Use(caster));
    // The condition is checked again as the world steps, so a passing state such as an active
    // shield phase has to hold at one of those moments and not at the end of the 6 s.
    EXPECT_TRUE(RunUntil(6, effect)) << name;
}

// The last argument names each case by dropping the four characters of "SKL_", so SKL_Grenade runs
// as Grenade. GoogleTest needs these names to be unique and made of letters, digits or
// underscores, and substr throws on a name shorter than four characters.
INSTANTIATE_TEST_SUITE_P(
    Skills, SkillTableTest,
    ::testing::Values("SKL_Grenade", "SKL_DualWield", "SKL_MeleeHit", "SKL_Explode",
                      "SKL_DisintegrationBeams", "SKL_AreaStatus", "SKL_DamageSelf",
                      "SKL_Discharge", "SKL_GetCharges", "SKL_RandomBuff", "SKL_ReloadWeapon",
                      "SKL_UseCharacter", "SKL_WeaponFire", "SKL_DropItem",
                      "SKL_CharacterHighlight", "SKL_EnergyLink", "SKL_PhoenixFeather",
                      "SKL_LaserTrap", "SKL_Laser", "SKL_GolemLaser", "SKL_GroundRocks",
                      "SKL_ThrowBigRock", "SKL_ThrowRocks", "SKL_AntimatterShield",
                      "SKL_DisintegrationSpheres", "SKL_Summon", "SKL_ColumnThrow",
                      "SKL_Avalanche"),
    [](const ::testing::TestParamInfo<std::string>& info) { return info.param.substr(4); });

}  // namespace
}  // namespace game::test
