/*
 * Checks how quest conditions read the shared context, a table of texts kept by key, and how the
 * game keeps that table up to date. The first test writes values by hand and runs a table of
 * comparisons against them; the second changes talents, gold and stage and reads back what was
 * written.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/tables/stage.h"
#include "game/progression/player_talent.h"
#include "tests/game_progression/progression_fixture.h"

namespace game::test {
namespace {

class QuestConditions : public ProgressionTest {};

// Context value, comparison and argument: numbers decide alone when both sides are numbers; a
// "!" reference is resolved before either test; a key never written reads empty.
TEST_F(QuestConditions, ATableOfConditionsHoldsAsTheNumbersAndTextsSay) {
    // One quest to complete and one to leave open, so that the completed-quest conditions meet
    // both states.
    Quest* done = AddQuest("Q_Done", QuestEvent::PlayerDash, 1);
    AddQuest("Q_Open", QuestEvent::PlayerDash, 1);
    Install();
    QuestManager* q = Quests();
    // The quest requires an amount of 1, so a single step completes it.
    Record(done).AddProgress();
    q->WriteContext(QuestContext::TotalKills, "100");
    // Gold and price are equal on purpose: by reference, GEqual must hold and NotEqual must fail.
    q->WriteContext(QuestContext::PlayerGold, "40");
    q->WriteContext(QuestContext::TalentLearnCost, "40");
    q->WriteContext(QuestContext::CharacterName, "Grunt");
    q->WriteContext(QuestContext::ItemName, "Grunt");
    q->WriteContext(QuestContext::StageName, "1");
    // Written as an empty text, next to PlayerArmorPercent, which is never written; both must read
    // as empty.
    q->WriteContext(QuestContext::SkillName, "");
    struct Case {
        QuestContext key;
        QuestComparison comparison;
        std::string argument;
        bool holds;
        const char* why;
    };
    using C = QuestComparison;
    using K = QuestContext;
    // Each row stands alone. For example, 100 against "1e3" is 100 < 1000 and holds, though as
    // texts the two would have no order and Less would fail.
    const Case cases[] = {
        {K::TotalKills, C::GEqual, "100", true, "equal numbers meet GEqual"},
        {K::TotalKills, C::Greater, "99.5", true, "a fraction compares as a number"},
        {K::TotalKills, C::Less, "1e3", true, "an exponent reads as a number"},
        {K::StageName, C::NotEqual, "1.0", false, "1 and 1.0 are the same number"},
        {K::StageName, C::Equal, "1.0", true, "so they are equal"},
        {K::PlayerGold, C::GEqual, "!TalentLearnCost", true, "a reference reads the other key"},
        {K::PlayerGold, C::NotEqual, "!TalentLearnCost", false, "equal numbers by reference"},
        {K::CharacterName, C::Equal, "!ItemName", true, "equal texts by reference"},
        {K::CharacterName, C::Equal, "grunt", false, "texts compare case by case"},
        {K::CharacterName, C::NotEqual, "Gunner", true, "other texts differ"},
        {K::CharacterName, C::Less, "Zed", false, "texts are never ordered"},
        {K::PlayerArmorPercent, C::Equal, "", true, "an unwritten key reads empty"},
        {K::PlayerArmorPercent, C::GEqual, "0", false, "and is no number"},
        {K::PlayerArmorPercent, C::NotEqual, "0", true, "so it differs from any other text"},
        {K::TotalKills, C::Equal, "!NoSuchKey", false, "a reference to no key reads empty"},
        {K::SkillName, C::Equal, "!NoSuchKey", true, "empty against empty"},
        {K::TotalKills, C::Equal, " 100", false, "a space makes it a text"},
        {K::QuestCompleted, C::Less, "@Q_Done", true, "a completed quest, any comparison"},
        {K::QuestCompleted, C::Equal, "@Q_Open", false, "a quest not completed"},
        {K::QuestCompleted, C::Equal, "@Q_Nowhere", false, "no quest of that key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(q->CheckConditions({{c.key, c.comparison, c.argument}}), c.holds);
    }
    // A fraction on the context's side: 99.5 is not at least 100, so the value must not be rounded
    // up before comparing.
    q->WriteContext(QuestContext::TotalKills, "99.5");
    EXPECT_FALSE(q->CheckConditions({{K::TotalKills, C::GEqual, "100"}}));
    EXPECT_TRUE(q->CheckConditions({})) << "no condition holds";
    // The first condition holds, as 99.5 is less than 100, so the second alone makes the whole
    // list fail.
    EXPECT_FALSE(q->CheckConditions(
        {{K::TotalKills, C::Less, "100"}, {K::CharacterName, C::Equal, "Gunner"}}))
        << "every one must hold";
}

// Stale values would let a condition read a price or level that no longer is.
TEST_F(QuestConditions, TheContextFollowsTalentsUnlearnedAndTheGoldOfAStageLoaded) {
    auto* talent = AddAsset<PlayerTalent>("T_Cheap", "PlayerTalent");
    talent->Name.Key = "@T_CHEAP";
    // Three tiers let the same talent be learned twice, for level 2, and unlearning then takes
    // back a single level.
    talent->TalentTiers.resize(3);
    Quest* rich = AddQuest("Q_Rich", QuestEvent::PlayerStageLoaded, 1,
                           {{QuestContext::PlayerGold, QuestComparison::GEqual, "50"}});
    Install();
    QuestManager* q = Quests();
    player->LearnTalent(talent);
    player->LearnTalent(talent);
    EXPECT_EQ(q->ReadContext(QuestContext::PlayerLevel), "2");
    player->UnlearnTalent(talent);
    EXPECT_EQ(q->ReadContext(QuestContext::PlayerLevel), "1");
    // Compared with the player's current price, so the check holds whatever the configured costs
    // are.
    EXPECT_EQ(q->ReadContext(QuestContext::TalentLearnCost),
              std::to_string(player->TalentLearnCost()));
    player->UnlearnAllTalents();
    EXPECT_EQ(q->ReadContext(QuestContext::PlayerLevel), "0");

    // The quest asks for 50 gold when a stage loads. It completes only if the 77 reaches the
    // context before the stage event is counted; the other way round, its condition would read the
    // older value.
    player->SetGold(77);
    Stage stage{"S_Somewhere"};
    GameEvents::Raise(StageLoadedEvent(&stage));
    EXPECT_EQ(q->ReadContext(QuestContext::PlayerGold), "77");
    EXPECT_TRUE(Record(rich).IsCompleted()) << "the gold is written before the stage counts";
    EXPECT_EQ(q->ReadContext(QuestContext::StageName), "S_Somewhere");
}

}  // namespace
}  // namespace game::test
