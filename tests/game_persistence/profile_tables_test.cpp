/*
 * Checks the parts of the profile that refer to game tables: talents, quests, character and
 * difficulty. The fixture puts small tables into the content, and StartGame builds a game root
 * that uses them, so a test writes its save first, starts the game, and then reads through the
 * manager or changes something and lets the delay pass. The file names talents and quests by key
 * and the other two by index, and the manager turns these into table rows and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/scene.h"
#include "game/core/game.h"
#include "game/core/register_core_types.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/playable_character_table.h"
#include "game/core/tables/quests_table.h"
#include "game/core/tables/register_table_types.h"
#include "game/core/tables/talents_table.h"
#include "game/persistence/profile_file.h"
#include "game/persistence/register_persistence_types.h"
#include "tests/game_persistence/profile_fixture.h"

namespace game::test {
namespace {

// Tiers count from 0, so a talent with 3 tiers has a MaxTier of 2.
struct TieredTalent : Talent {
    explicit TieredTalent(int tiers) : tiers(tiers) {}
    int MaxTier() const override { return tiers - 1; }
    int tiers;
};

// A game root with the core manager, its tables, and the profile manager, as the game scene has.
class ProfileTablesTest : public ProfileTest {
protected:
    ProfileTablesTest() {
        // The scene in StartGame names its components by type, such as CoreManager, so the types
        // are registered before a test can build it.
        RegisterCoreTypes();
        RegisterTableTypes();
        RegisterPersistenceTypes();
        // The highest tiers are 2 for a, 1 for b and 0 for d; the expected values in the talent
        // tests follow from these.
        a = AddTalent("@A", 3);
        b = AddTalent("@B", 2);
        d = AddTalent("@D", 1);
        auto* talents = Add<TalentsTable>("Talents", "TalentsTable");
        talents->Talents = {a, b, d};
        q1 = AddQuest("@Q1", 10);
        q2 = AddQuest("@Q2", 5);
        q3 = AddQuest("@Q3", 3);
        // Exists in the content but is left out of the quest table, so it stands for a quest that
        // must not be saved.
        loose = AddQuest("@LOOSE", 1);
        auto* quests = Add<QuestsTable>("Quests", "QuestsTable");
        quests->Quests = {q1, q2, q3};
        characters = Add<PlayableCharacterTable>("Characters", "PlayableCharacterTable");
        characters->PlayableCharacters.resize(2);
        characters->PlayableCharacters[0].Name = "Knight";
        characters->PlayableCharacters[1].Name = "Archer";
        difficulties = Add<DifficultiesTable>("Difficulties", "DifficultiesTable");
        for (const char* name : {"Easy", "Normal", "Hard"}) {
            difficulties->Difficulties.emplace_back(Add<Difficulty>(name, "Difficulty"));
        }
    }

    // The content takes ownership, and the pointer returned is only borrowed. The cast is
    // unchecked and relies on Add handing back the object made here.
    template <class T, class... A>
    T* Add(const std::string& name, const std::string& className, A&&... args) {
        return static_cast<T*>(engine::Content::Current().Add(
            name, className, std::make_unique<T>(std::forward<A>(args)...)));
    }
    Talent* AddTalent(const std::string& key, int tiers) {
        auto* talent = Add<TieredTalent>(key, "TieredTalent", tiers);
        talent->Name.Key = key;
        return talent;
    }
    Quest* AddQuest(const std::string& key, int required) {
        auto* quest = Add<Quest>(key, "Quest");
        quest->Name.Key = key;
        quest->RequiredAmount = required;
        return quest;
    }

    // Starts the game root the way the game scene does; the profile loads as it installs.
    ProfileManager& StartGame(bool withCore = true) {
        engine::Json managers = engine::Json::array({"/Game/Profile"});
        engine::Json children = engine::Json::array(
            {{{"name", "Profile"}, {"components", {{{"type", "ProfileManager"}}}}}});
        // Without the core there are no tables, which one test needs. With it, Core is listed
        // ahead of Profile, whose talents and quests depend on the core's tables.
        if (withCore) {
            managers.insert(managers.begin(), "/Game/Core");
            children.push_back(
                {{"name", "Core"},
                 {"components",
                  {{{"type", "CoreManager"},
                    {"_dataTables", {"Talents", "Quests", "Characters", "Difficulties"}}}}}});
        }
        const engine::Json root = {{"name", "Game"},
                                   {"components", {{{"type", "Game"}, {"_managers", managers}}}},
                                   {"children", children}};
        engine::Scene* scene = world.CreateScene("S_Game", false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        // Objects are created before their fields are read, because a field can refer to another
        // object by path, as _managers does with /Game/Profile. The scene starts only after both
        // steps.
        reader.Create(root, scene);
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
        return *Game::Profile();
    }

    // A missing or unreadable file gives a default profile, whose empty lists then fail the
    // comparison in the test.
    Profile SavedProfile() const {
        const ProfileFile::Reading reading =
            ProfileFile::Read(SavedText().value_or(""), "Player.save");
        return reading.Profile.value_or(Profile{});
    }

    Talent *a, *b, *d;
    Quest *q1, *q2, *q3, *loose;
    PlayableCharacterTable* characters;
    DifficultiesTable* difficulties;
};

// A plain copy of what a wrapper holds, with the talent compared by address, so that a whole list
// can be checked in one comparison.
struct HeldTalent {
    const Talent* talent;
    int tier;
    bool applied;
    bool operator==(const HeldTalent&) const = default;
};

std::vector<HeldTalent> Held(const std::vector<TalentWrapper>& wrappers) {
    std::vector<HeldTalent> held;
    for (const TalentWrapper& w : wrappers) held.push_back({w.Talent.Get(), w.Tier, w.Applied});
    return held;
}

TEST_F(ProfileTablesTest, SavedTalentsReadLearnedAtTheirTierWithinTheTalent) {
    // The file counts tiers from 1 and keeps 0 for not learned. So @A at 3 reads as 2, and @B at 3
    // would be 2 but is capped at its highest, 1. The first @D is not learned and does not block
    // the later one, which reads as 0. @GONE is in no table, and the second @A comes too late.
    WriteSave(R"({"TalentData":[{"Key":"@A","Tier":3},{"Key":"@B","Tier":3},{"Key":"@D","Tier":0},
        {"Key":"@GONE","Tier":1},{"Key":"@A","Tier":1},{"Key":"@D","Tier":1}]})");
    ProfileManager& profile = StartGame();
    EXPECT_EQ(Held(profile.Talents()),
              (std::vector<HeldTalent>{{a, 2, true}, {b, 1, true}, {d, 0, true}}));
}

TEST_F(ProfileTablesTest, ANegativeTierOfAnyMagnitudeIsNoLearnedTalent) {
    // Taking 1 from -2147483648 would overflow an int, so the sign has to be tested before the
    // tier is converted. The largest int is capped at the only tier @D has, 0.
    WriteSave(R"({"TalentData":[{"Key":"@A","Tier":-2147483648},{"Key":"@B","Tier":-1},
        {"Key":"@D","Tier":2147483647}]})");
    ProfileManager& profile = StartGame();
    EXPECT_EQ(Held(profile.Talents()), (std::vector<HeldTalent>{{d, 0, true}}));
}

TEST_F(ProfileTablesTest, TalentsAreWrittenAsLearnedTiersAfterTheDelay) {
    ProfileManager& profile = StartGame();
    ForgetSave();
    // Written tiers are one higher than those in memory: a at 1 is stored as 2 and d at 0 as 1.
    // The talent b is not applied, so it is stored as 0 and is missing when the list is read back.
    profile.SetTalents(
        {TalentWrapper(a, true, 1), TalentWrapper(b, false, 0), TalentWrapper(d, true, 0)});
    EXPECT_FALSE(Saved());
    StepSeconds(ProfileManager::SAVE_DELAY + 0.1);
    EXPECT_EQ(SavedProfile().TalentData,
              (std::vector<TalentData>{{"@A", 2}, {"@B", 0}, {"@D", 1}}));
    // The offer that was never taken is no learned talent.
    EXPECT_EQ(Held(profile.Talents()), (std::vector<HeldTalent>{{a, 1, true}, {d, 0, true}}));
}

TEST_F(ProfileTablesTest, SavedQuestProgressIsCappedAndTheFirstRecordOfAQuestWins) {
    // @Q1 needs 10, so 50 reads as 10, and its second record is ignored. The unknown key is
    // dropped, and -4 reads as 0.
    WriteSave(R"({"QuestData":[{"Key":"@Q1","Count":50},{"Key":"@Q2","Count":3},
        {"Key":"@Q1","Count":1},{"Key":"@GONE","Count":2},{"Key":"@Q3","Count":-4}]})");
    ProfileManager& profile = StartGame();
    std::vector<std::pair<const Quest*, int>> read;
    for (const QuestProgress& p : profile.Quests()) read.emplace_back(p.Quest.Get(), p.Count);
    EXPECT_EQ(read, (std::vector<std::pair<const Quest*, int>>{{q1, 10}, {q2, 3}, {q3, 0}}));
}

TEST_F(ProfileTablesTest, OnlyQuestsOfTheTableAreWritten) {
    ProfileManager& profile = StartGame();
    ForgetSave();
    // The quest outside the table is skipped without an error, and the others keep the order given
    // here, not that of the table.
    profile.SetQuests({QuestProgress(q2, 4), QuestProgress(loose, 1), QuestProgress(q1, 10)});
    EXPECT_FALSE(Saved());
    StepSeconds(ProfileManager::SAVE_DELAY + 0.1);
    EXPECT_EQ(SavedProfile().QuestData, (std::vector<QuestData>{{"@Q2", 4}, {"@Q1", 10}}));
}

TEST_F(ProfileTablesTest, CharacterAndDifficultyReadClampedAndUnknownRowsStoreTheFirst) {
    // With two characters, 5 reads as the last row, and -2 reads as the first difficulty. The
    // index getters still return the stored numbers, so only the row lookup clamps.
    WriteSave(R"({"Character":5,"Difficulty":-2})");
    ProfileManager& profile = StartGame();
    EXPECT_EQ(profile.PlayableCharacterIndex(), 5);
    EXPECT_EQ(profile.PlayableCharacter().Name, "Archer");
    EXPECT_EQ(profile.DifficultyIndex(), -2);
    EXPECT_EQ(profile.Difficulty(), difficulties->Difficulties[0].Get());

    profile.SetPlayableCharacter(characters->PlayableCharacters[1]);
    profile.SetDifficulty(difficulties->Difficulties[2].Get());
    EXPECT_EQ(profile.PlayableCharacterIndex(), 1);
    EXPECT_EQ(profile.DifficultyIndex(), 2);

    // The copy has the same content as row 1 but is not that row: rows are matched by identity, so
    // it stores 0. The indices were 1 and 2 just before, so the zeros must come from these two
    // calls.
    const PlayableCharacter copy = characters->PlayableCharacters[1];
    Difficulty other;
    profile.SetPlayableCharacter(copy);
    profile.SetDifficulty(&other);
    EXPECT_EQ(profile.PlayableCharacterIndex(), 0);
    EXPECT_EQ(profile.DifficultyIndex(), 0);
}

TEST_F(ProfileTablesTest, WithoutItsTableNoRecordIsReadOrOverwritten) {
    const std::string text = R"({"QuestData":[{"Key":"@Q1","Count":2}]})";
    WriteSave(text);
    ProfileManager& profile = StartGame(/*withCore*/ false);
    EXPECT_THROW(profile.Quests(), std::logic_error);
    // The setter has to throw before it changes the data or schedules a save. Otherwise the empty
    // list would replace the stored quest once the delay is over, and the text compared below
    // would differ.
    EXPECT_THROW(profile.SetQuests({}), std::logic_error);
    StepSeconds(ProfileManager::SAVE_DELAY + 0.1);
    EXPECT_EQ(SavedText(), text);
}

}  // namespace
}  // namespace game::test
