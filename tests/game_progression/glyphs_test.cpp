/*
 * Checks when a carried glyph fires and what a firing leaves behind. Each test equips a glyph
 * described in JSON, announces moments on the hero or lets time pass, and counts the firings by
 * the buffs on the hero. That count works because the firing buff lasts 30 seconds, longer than
 * any of these tests, and each firing adds one more. Listeners on the glyph are counted
 * separately, since a moment can be told without a firing.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/combat/buff.h"
#include "game/progression/glyph.h"
#include "tests/game_progression/progression_fixture.h"

namespace game::test {
namespace {

using engine::Json;

// A run-long buff of a tenth more speed: each firing of a glyph leaves one on its owner.
const Json kFiringBuff = {
    {"Permanent", false},
    {"Duration", 30},
    {"CharacterMods",
     {{{"CharacterStatMods", {{{"CharacterStat", "MaxSpeed"}, {"Scale", 0.1}}}}}}}};

class Glyphs : public ProgressionTest {
protected:
    // A glyph lying in the world; fields override its own, children are its skills.
    Glyph* Make(Json fields, Json children = Json::array()) {
        // The given fields replace the defaults key by key, so a test's own buff takes the place
        // of the whole default one. A null buff removes the key, which leaves the glyph without
        // any.
        Json glyph = {{"type", "Glyph"}, {"Name", "G_Test"}, {"_buff", kFiringBuff}};
        glyph.update(fields);
        if (glyph["_buff"].is_null()) glyph.erase("_buff");
        engine::SceneObject* o =
            Build({{"name", "G_Test"},
                   {"components", {{{"type", "SphereCollider"}, {"_isTrigger", true}}, glyph}},
                   {"children", children}});
        return o->GetComponent<Glyph>();
    }
    Glyph* Equipped(Json fields, Json children = Json::array()) {
        Glyph* glyph = Make(std::move(fields), std::move(children));
        EXPECT_TRUE(player->Equip(glyph));
        return glyph;
    }
    size_t Firings() const { return hero->Buffs().size(); }

    void SetUp() override {
        // The game is installed before the hero is made, and a test equips its glyphs after both.
        Install();
        hero = Hero();
    }

    Character* hero = nullptr;
    // Counts calls to a glyph's listener, in the tests that add one.
    int triggered = 0;
};

TEST_F(Glyphs, FiveMomentsInASecondUnderALimitOfTwoFireThreeTimesAndTheNextSecondAgain) {
    Glyph* glyph = Equipped({{"_trigger", "Kill"}, {"_maxTriggerPerSecond", 2}});
    glyph->OnTrigger().Add([this] { ++triggered; });
    world.StepFrames(1);
    // The limit is compared with the firings already made: 0, 1 and 2 do not exceed 2, so three go
    // through, and the last two moments find 3 and are held back.
    for (int i = 0; i < 5; ++i) hero->TriggerGlyphs(GlyphTrigger::Kill);
    EXPECT_EQ(Firings(), 3u) << "the limit is passed only when exceeded";
    EXPECT_EQ(triggered, 5) << "every moment that passes the chance is told";
    hero->TriggerGlyphs(GlyphTrigger::DashEnd);
    EXPECT_EQ(triggered, 5) << "another moment is not the glyph's";
    // Just over a second, so a new count begins. The first three buffs are still there, and the
    // total becomes 4.
    StepSeconds(1.1);
    hero->TriggerGlyphs(GlyphTrigger::Kill);
    EXPECT_EQ(Firings(), 4u);
}

TEST_F(Glyphs, ACooldownHoldsTheNextFiringBackYetTellsOfTheMoment) {
    Glyph* glyph = Equipped({{"_trigger", "Crit"}, {"_cooldown", 2}});
    glyph->OnTrigger().Add([this] { ++triggered; });
    hero->TriggerGlyphs(GlyphTrigger::Crit);
    // Moments come at 0, 1 and 2.1 seconds against a cooldown of 2: the first and last fire, and
    // the middle one only reaches the listener.
    StepSeconds(1);
    hero->TriggerGlyphs(GlyphTrigger::Crit);
    EXPECT_EQ(Firings(), 1u);
    EXPECT_EQ(triggered, 2);
    StepSeconds(1.1);
    hero->TriggerGlyphs(GlyphTrigger::Crit);
    EXPECT_EQ(Firings(), 2u);
}

TEST_F(Glyphs, AChanceOfNothingNeverFiresAndABuffOfNoTimeIsNeverApplied) {
    Equipped({{"_trigger", "Kill"}, {"_triggerChance", 0}});
    Json shortBuff = kFiringBuff;
    shortBuff["Duration"] = 0;
    Equipped({{"_trigger", "Reload"}, {"_buff", shortBuff}});
    for (int i = 0; i < 20; ++i) {
        hero->TriggerGlyphs(GlyphTrigger::Kill);
        hero->TriggerGlyphs(GlyphTrigger::Reload);
    }
    EXPECT_EQ(Firings(), 0u);
}

TEST_F(Glyphs, APermanentBuffLastsWhileCarriedAndEndsWhenDropped) {
    Json lasting = {
        {"Permanent", true},
        {"CharacterMods",
         {{{"CharacterStatMods", {{{"CharacterStat", "MaxHealth"}, {"Scale", 0.5}}}}}}}};
    const float health = hero->ModedMaxHealth();
    Glyph* glyph = Equipped({{"_buff", lasting}});
    // A scale of 0.5 adds half of the base, so health is 1.5 times what it was before equipping.
    EXPECT_FLOAT_EQ(hero->ModedMaxHealth(), health * 1.5f);
    EXPECT_EQ(glyph->ToData(), GlyphData("G_Test"));
    ASSERT_TRUE(player->UnEquip(glyph));
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(hero->ModedMaxHealth(), health);
    EXPECT_EQ(glyph->AppliedBuff(), nullptr);
}

// A skill that hurts its own user raises DealsDamage from inside the glyph it fires on.
TEST_F(Glyphs, ADamagingSkillDoesNotReenterItsOwnGlyphWithoutEnd) {
    const Json selfHarm = Json::array(
        {{{"name", "Harm"}, {"components", {{{"type", "DamageSelfSkill"}, {"_cooldown", 0}}}}}});
    // The skill is found by its path in the scene, so the first part must match the name given to
    // the glyph's object.
    Equipped({{"_trigger", "DealsDamage"}, {"_triggerSkills", {"/G_Test/Harm"}}}, selfHarm);
    hero->TriggerGlyphs(GlyphTrigger::DealsDamage);
    EXPECT_EQ(Firings(), 1u) << "no cooldown and no limit: the moments within are ignored";
}

TEST_F(Glyphs, AReenteringFiringCountsAgainstItsLimit) {
    const Json selfHarm = Json::array(
        {{{"name", "Harm"}, {"components", {{{"type", "DamageSelfSkill"}, {"_cooldown", 0}}}}}});
    Equipped({{"_trigger", "DealsDamage"},
              {"_maxTriggerPerSecond", 2},
              {"_triggerSkills", {"/G_Test/Harm"}}},
             selfHarm);
    world.StepFrames(1);
    hero->TriggerGlyphs(GlyphTrigger::DealsDamage);
    // The moments raised from within are taken up here, unlike without a limit, and they stop at
    // three firings, by the same count as five separate moments.
    EXPECT_EQ(Firings(), 3u);
}

TEST_F(Glyphs, EquipSkillsAreUsedOnceWhenTaken) {
    const Json charges =
        Json::array({{{"name", "Charge"},
                      {"components",
                       {{{"type", "GetChargesSkill"}, {"_cooldown", 0}, {"_powerCharges", 1}}}}}});
    // Only the equipping itself can give the charge, as no moment is announced.
    Equipped({{"_equipSkills", {"/G_Test/Charge"}}, {"_buff", nullptr}}, charges);
    EXPECT_EQ(hero->Charges(ChargeType::Power), 1);
}

// A tick glyph counts game seconds on fixed steps, whatever the frames.
class TickGlyphs : public Glyphs, public ::testing::WithParamInterface<int> {};

TEST_P(TickGlyphs, FireOnceAGameSecondAtAnyFrameRate) {
    Equipped({{"_trigger", "Tick"}});
    const double frame = 1.0 / GetParam();
    // Runs about 5.5 game seconds, some 165 frames at 30 a second or 792 at 144. The spare half
    // second keeps a rounded-off frame from changing the count of 5.
    for (int i = 0; i < static_cast<int>(5.5 / frame); ++i) world.Step(frame);
    EXPECT_EQ(Firings(), 5u);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TickGlyphs, ::testing::Values(30, 144));

}  // namespace
}  // namespace game::test
