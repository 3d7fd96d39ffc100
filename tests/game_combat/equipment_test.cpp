/*
 * Checks how a character handles what it carries: weapons, a skill and talents. Weapons among the
 * figure's children are equipped at load and selected one after another, so each weapon test
 * starts from a known list and selection and then changes it. Selections are read from the
 * fixture's log, while reloads and skill uses are counted by local subscribers that must
 * unsubscribe before the test returns.
 */
#include "engine/core/scene_object.h"
#include "game/combat/skill.h"
#include "game/combat/weapon.h"
#include "game/core/events/combat_events.h"
#include "game/progression/character_talent.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {
namespace {

// The range of 7 differs from the 2 a character has without a weapon, so a test can tell which one
// answered.
engine::Json Gun(const std::string& name, int stance = 0) {
    return {{"name", name},
            {"components",
             {{{"type", "Weapon"}, {"Name", name}, {"_stance", stance}, {"_fireRange", 7}}}}};
}

class EquipmentTest : public CombatTest {
protected:
    Character* Armed(std::vector<std::string> guns, int maxWeapons = 2) {
        engine::Json json = Figure("Hero", {{"_maxWeapons", maxWeapons}});
        json["children"].push_back({{"name", "Socket"}});
        // Position 2 depends on the order in which Figure lists its components, and the path on
        // the figure being named Hero.
        json["components"][2]["_weaponSoket"] = "/Hero/Socket";
        for (const auto& g : guns) json["children"].push_back(Gun(g));
        return Spawn(json);
    }
    Weapon* Loose(const std::string& name) {
        return SpawnObject(Gun(name, 1))->GetComponent<Weapon>();
    }
};

TEST_F(EquipmentTest, WithoutWeaponsTheCharacterStillAnswers) {
    Character* c = Armed({});
    EXPECT_EQ(c->FireRange(), 2);
    EXPECT_FALSE(c->Reloads());
    EXPECT_EQ(c->ActiveWeapon(), nullptr);
    EXPECT_FALSE(c->SelectWeapon(0)) << "nothing to select";
    EXPECT_FALSE(c->NextWeapon());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(EquipmentTest, SelectionIsClampedAndOnlyAChangeIsReported) {
    Character* c = Armed({"A", "B"});
    ASSERT_EQ(c->Weapons().size(), 2u);
    EXPECT_EQ(c->ActiveWeapon()->Name, "B") << "each added weapon is selected";
    EXPECT_EQ(c->ActiveWeapon()->Owner().Parent()->Name(), "Socket");
    EXPECT_EQ(c->FireRange(), 7);
    log.Clear();
    // 7 is clamped to 1, which is already selected, so nothing changes.
    EXPECT_FALSE(c->SelectWeapon(7));
    EXPECT_TRUE(c->SelectWeapon(0));
    EXPECT_TRUE(c->Weapons()[0]->Active());
    EXPECT_FALSE(c->Weapons()[1]->Active());
    EXPECT_TRUE(c->NextWeapon());
    EXPECT_EQ(c->ActiveWeaponIndex(), 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Selected Hero A", "Selected Hero B"}));
}

TEST_F(EquipmentTest, AFullCharacterSwapsItsSelectedWeapon) {
    Character* c = Armed({"A", "B"});
    // Moves the selection off the last weapon, so that the swap shows it is the selected slot that
    // is replaced.
    c->SelectWeapon(0);
    Weapon* a = c->Weapons()[0].Get();
    Weapon* loose = Loose("C");
    ASSERT_TRUE(c->Equip(loose));
    EXPECT_EQ(c->Weapons()[0].Get(), loose);
    EXPECT_EQ(a->Character(), nullptr);
    EXPECT_FALSE(a->Active());
    EXPECT_EQ(loose->Character(), c);
    EXPECT_EQ(c->ActiveWeapon(), loose);
}

TEST_F(EquipmentTest, UnequippingAWeaponTakesItOutOfTheList) {
    Character* c = Armed({"A", "B"});
    Weapon* a = c->Weapons()[0].Get();
    Weapon* b = c->Weapons()[1].Get();
    log.Clear();
    // The selected one (the last): the nearest remaining index is selected.
    ASSERT_TRUE(c->UnEquip(b));
    EXPECT_EQ(c->Weapons().size(), 1u);
    EXPECT_EQ(c->ActiveWeapon(), a);
    EXPECT_TRUE(a->Active());
    EXPECT_EQ(b->Character(), nullptr);
    EXPECT_FALSE(c->UnEquip(b)) << "no longer held";
    ASSERT_TRUE(c->UnEquip(a));
    EXPECT_TRUE(c->Weapons().empty());
    EXPECT_EQ(c->ActiveWeaponIndex(), 0);
    // Removing b selects A; removing the last weapon leaves nothing to select and reports nothing.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Selected Hero A"}));

    // An unselected one before the selected one: the same weapon stays selected.
    Character* d = Armed({"A", "B"});
    Weapon* first = d->Weapons()[0].Get();
    log.Clear();
    // B moves from index 1 to 0, yet the weapon is the same, so no selection is reported.
    ASSERT_TRUE(d->UnEquip(first));
    EXPECT_EQ(d->ActiveWeapon()->Name, "B");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(EquipmentTest, AimingIsFiringAndLeavingCombatReloads) {
    Character* c = Armed({"A", "B"});
    int reloads = 0;
    struct Counter {
        int* n;
        void On(const WeaponReloadEvent&) { ++*n; }
    } counter{&reloads};
    // Only EXPECT follows, because an ASSERT that fails would return past the unsubscribe and
    // leave a pointer to a dead local.
    GameEvents::Subscribe<WeaponReloadEvent>(&counter, &Counter::On);
    c->SetTarget({0, 0, 1});
    EXPECT_TRUE(c->Combat());
    world.FixedStep();
    for (const auto& w : c->Weapons()) EXPECT_TRUE(w->Fire());
    c->SetTarget(engine::Vec3(0));
    world.FixedStep();
    for (const auto& w : c->Weapons()) EXPECT_FALSE(w->Fire());
    // The two waits bracket the end of combat between about 3.8 and 4.1 seconds after aiming
    // stops.
    Seconds(3.8);
    EXPECT_TRUE(c->Combat());
    Seconds(0.3);
    EXPECT_FALSE(c->Combat());
    EXPECT_EQ(reloads, 2) << "every carried weapon";
    GameEvents::Unsubscribe<WeaponReloadEvent>(&counter, &Counter::On);
}

TEST_F(EquipmentTest, TheSkillIsUsedOncePerCooldownAndNeverByTheDead) {
    engine::Json json = Figure("Hero", {});
    json["children"].push_back(
        {{"name", "Skill"}, {"components", {{{"type", "GetChargesSkill"}, {"_cooldown", 1}}}}});
    Character* c = Spawn(json);
    int used = 0;
    struct Counter {
        int* n;
        void On(const SkillUsedEvent&) { ++*n; }
    } counter{&used};
    GameEvents::Subscribe<SkillUsedEvent>(&counter, &Counter::On);
    c->UseSkill();
    c->UseSkill();
    EXPECT_EQ(used, 1);
    Seconds(1.1);
    c->UseSkill();
    EXPECT_EQ(used, 2);
    // Waits out the cooldown, so that only the death can refuse the next use.
    Seconds(1.1);
    c->Kill();
    c->UseSkill();
    EXPECT_EQ(used, 2);
    GameEvents::Unsubscribe<SkillUsedEvent>(&counter, &Counter::On);
}

TEST_F(EquipmentTest, LearningATalentKeepsTheFillOfThePools) {
    Character* c = Spawn("Hero", {{"_maxHealth", 100}, {"_maxShield", 0}});
    c->SetHealth(40);
    CharacterTalent talent;
    talent.TalentTiers.resize(2);
    // The stats are shares added to the base of 100: the first tier gives 100 * (1 + 1) = 200, the
    // second 100 * (1 + 3) = 400. Counting both would give 500. Health keeps its 40 % throughout:
    // 40, 80, 160.
    talent.TalentTiers[0].CharacterMods = {CharacterMod{{{CharacterStat::MaxHealth, 1}}}};
    talent.TalentTiers[1].CharacterMods = {CharacterMod{{{CharacterStat::MaxHealth, 3}}}};
    c->LearnTalent(&talent);
    EXPECT_FLOAT_EQ(c->ModedMaxHealth(), 200);
    EXPECT_FLOAT_EQ(c->Health(), 80);
    c->LearnTalent(&talent);
    EXPECT_FLOAT_EQ(c->ModedMaxHealth(), 400) << "only the current tier counts";
    c->LearnTalent(&talent);
    // Tier counts from zero, so 1 is the second and last tier.
    EXPECT_EQ(c->Talents()[0].Tier, 1) << "no tier past the last";
    EXPECT_FLOAT_EQ(c->HealthPercent(), 0.4f);
}

}  // namespace
}  // namespace game::test
