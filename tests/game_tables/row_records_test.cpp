/*
 * Checks how learned talents and running quests turn into their saved records, and when each
 * counts as finished.
 */
#include <gtest/gtest.h>

#include "game/progression/quest_progress.h"
#include "game/progression/talent_wrapper.h"

namespace game {
namespace {

struct ThreeTierTalent : Talent {
    // Tiers count from zero, so a highest tier of 2 means three tiers.
    int MaxTier() const override { return 2; }
};

TEST(RowRecords, TalentWrapperSavesLearnedTiersUnderTheNameKey) {
    ThreeTierTalent talent;
    talent.Name.Key = "@TALENT_VIGOUR";

    const TalentWrapper learned(&talent, true, 1);
    // A learned tier is saved as a count: tier index 1 becomes 2, while the unlearned offer of the
    // same tier below stays at 1.
    EXPECT_EQ(learned.ToData(), TalentData("@TALENT_VIGOUR", 2));
    EXPECT_FALSE(learned.IsMaxed());
    EXPECT_TRUE(TalentWrapper(&talent, true, 2).IsMaxed());

    const TalentWrapper offer(&talent, false, 1);
    EXPECT_EQ(offer.ToData(), TalentData("@TALENT_VIGOUR", 1));
    EXPECT_FALSE(offer.IsMaxed());
}

TEST(RowRecords, QuestProgressCompletesExactlyAtTheRequiredAmount) {
    Quest quest;
    quest.Name.Key = "@QUEST_FIRST_BLOOD";
    quest.RequiredAmount = 3;

    EXPECT_FALSE(QuestProgress(&quest, 2).IsCompleted());
    EXPECT_TRUE(QuestProgress(&quest, 3).IsCompleted());
    // Progress without a quest must not count as complete.
    EXPECT_FALSE(QuestProgress().IsCompleted());
    EXPECT_EQ(QuestProgress(&quest, 2).ToData(), QuestData("@QUEST_FIRST_BLOOD", 2));
}

}  // namespace
}  // namespace game
