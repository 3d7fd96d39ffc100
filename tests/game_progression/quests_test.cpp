/*
 * Drives quests through game events or straight through their records, then checks what follows:
 * progress that stops at the goal, rewards, unlock texts and the player's running totals. Assets
 * and quests are set up before Install(), and a quest added later needs another call to it before
 * its record is used. Completion is itself an event, so it reaches the counter here as well as a
 * quest waiting on another quest. Results are read back from the quest manager, the profile, the
 * player and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/events/player_events.h"
#include "game/loot/item_container.h"
#include "game/presentation/localization_manager.h"
#include "game/progression/player_talent.h"
#include "tests/game_progression/progression_fixture.h"

namespace game::test {
namespace {

class QuestRecords : public ProgressionTest {
public:
    int completions = 0;
    void Count(const QuestCompletedEvent&) { ++completions; }
};

TEST_F(QuestRecords, AKillQuestCompletesOnTheThirdPlayerKillOnceAndForAll) {
    Quest* quest = AddQuest("Q_Kill3", QuestEvent::PlayerEnemyKilled, 3);
    Install();
    // The handler is bound to this fixture object, which lives for one test, so the same pair is
    // unsubscribed at the end.
    GameEvents::Subscribe<QuestCompletedEvent>(this, &QuestRecords::Count);
    Character* hero = Hero();
    Character* grunt = Enemy();
    Character* other = Enemy("Other");
    GameEvents::Raise(CharacterKilledEvent(grunt, other));  // not the player's
    for (int kill = 1; kill <= 5; ++kill) {
        GameEvents::Raise(CharacterKilledEvent(grunt, hero));
        // The counts run 1, 2, 3, 3, 3: kills past the goal leave the record alone, and
        // completions stays at 1.
        EXPECT_EQ(Record(quest).Count, std::min(kill, 3));
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Quests()->IsCompleted(quest));
    // Six kills were raised and five were the hero's; the lifetime total goes on past the quest's
    // goal of 3.
    EXPECT_EQ(Game::Profile()->TotalKills(), 5);
    EXPECT_EQ(Quests()->ReadContext(QuestContext::TotalKills), "5");
    EXPECT_EQ(Quests()->ReadContext(QuestContext::CharacterName), "Grunt");
    GameEvents::Unsubscribe<QuestCompletedEvent>(this, &QuestRecords::Count);
}

// In the menu there is nobody to throw to; the rewards still join the drop pools, the talent is
// learned and the essence paid. A completion counts for the quests counting completions.
TEST_F(QuestRecords, CompletionPaysTheRewardsAndThrowsItemsOnlyToACharacter) {
    Weapon* reward = WeaponTemplate("W_Reward");
    Glyph* glyph = GlyphTemplate("G_Reward", true);
    // The reward is the sole weapon listed, so the drop pool is empty while it is withheld and
    // holds one entry afterwards.
    weapons->Weapons = {reward};
    glyphs->Glyphs = {glyph};
    auto* talent = AddAsset<PlayerTalent>("T_Gift", "PlayerTalent");
    talent->Name.Key = "@T_GIFT";
    talent->Persistent = true;
    Quest* first = AddQuest("Q_First", QuestEvent::PlayerDash, 1);
    first->WeaponRewards = {reward};
    first->GlyphRewards = {glyph};
    first->TalentRewards = {talent};
    first->Essence = 25;
    // The condition compares the completed quest's name key, so the single AddProgress() on the
    // first quest finishes this one too.
    Quest* chain = AddQuest("Q_Chain", QuestEvent::PlayerQuestCompleted, 1,
                            {{QuestContext::QuestName, QuestComparison::Equal, "@Q_First"}});
    Install();
    EXPECT_TRUE(loot->WeaponDropPool().empty()) << "withheld until the quest is done";

    Record(first).AddProgress();
    EXPECT_EQ(loot->WeaponDropPool().size(), 1u);
    EXPECT_EQ(player->Essence(), 25);
    EXPECT_EQ(player->Talents().size(), 1u);
    EXPECT_TRUE(Record(chain).IsCompleted());
    world.StepFrames(2);
    EXPECT_TRUE(Active<ItemContainer>().empty()) << "nothing thrown";
    ASSERT_EQ(Game::Profile()->Quests().size(), 2u) << "saved";
    EXPECT_TRUE(Game::Profile()->Quests()[0].IsCompleted());

    // With the hero in the stage, the second reward quest throws its items at the hero's feet.
    Quest* second = AddQuest("Q_Second", QuestEvent::PlayerDash, 1);
    second->WeaponRewards = {reward};
    second->GlyphRewards = {glyph};
    Quests()->Install();
    Hero();
    Record(second).AddProgress();
    // Read without stepping a frame: the throw happens inside AddProgress(), weapon before glyph.
    const std::vector<ItemContainer*> thrown = Active<ItemContainer>();
    ASSERT_EQ(thrown.size(), 2u) << "a weapon and a glyph";
    EXPECT_NE(thrown[0]->Owner().GetComponentInChildren<Weapon>(true), nullptr);
    EXPECT_NE(thrown[1]->Owner().GetComponentInChildren<Glyph>(true), nullptr);
}

TEST_F(QuestRecords, RequirementsShowOnlyTheFirstMissingQuestWithItsAmount) {
    Quest* a = AddQuest("Q_A", QuestEvent::PlayerDash, 4);
    a->Description.Key = "Kill {0} foes";
    Quest* b = AddQuest("Q_B", QuestEvent::PlayerDash, 2);
    Install();
    EXPECT_TRUE(QuestManager::RequirementsMet({}, true));
    EXPECT_FALSE(log.Contains("No notification view")) << "an empty list shows nothing";
    EXPECT_FALSE(QuestManager::RequirementsMet({a, b}, true));
    // With no notification view present, the text ends up in the log, where the test can read it;
    // {0} becomes the 4 of the first quest.
    EXPECT_TRUE(log.Contains("No notification view for Kill 4 foes, " + Translate("@TO_UNLOCK")))
        << "the amount it takes in place of {0}";
    EXPECT_FALSE(log.Contains("@Q_B_DESC"));
    for (int i = 0; i < 4; ++i) Record(a).AddProgress();
    Record(b).AddProgress();
    Record(b).AddProgress();
    EXPECT_TRUE(QuestManager::RequirementsMet({a, b}, false));
}

// Spending gold lowers the lifetime total; the context follows the currencies.
TEST_F(QuestRecords, TheLifetimeTotalsAreNetOfSpending) {
    Install();
    Hero();
    player->AddGold(30);
    EXPECT_TRUE(player->ClaimGold(12));
    // 30 earned less 12 claimed leaves 18.
    EXPECT_EQ(Game::Profile()->TotalGold(), 18);
    EXPECT_EQ(Quests()->ReadContext(QuestContext::TotalGold), "18");
    // Compared with the player's own balance, so the test need not assume what the hero starts
    // with.
    EXPECT_EQ(Quests()->ReadContext(QuestContext::PlayerGold), std::to_string(player->Gold()));
}

}  // namespace
}  // namespace game::test
