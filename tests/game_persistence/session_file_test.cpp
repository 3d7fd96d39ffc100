/*
 * Pins down the JSON text of a checkpoint and what a game start does with the stored file. The
 * first two tests work on text alone: Read yields a Session when the text holds a checkpoint, with
 * Errors for single fields and Failure for the whole. The fixture tests put text into storage,
 * install a SessionManager and then look at both the manager and the file it left. The file has to
 * be written before the install, because that is when the manager looks for a run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/session_file.h"
#include "game/persistence/session_manager.h"
#include "tests/game_persistence/profile_fixture.h"

namespace game::test {
namespace {

// A checkpoint with every field away from its new-run value, floats written as their shortest
// decimals.
const std::string kFullSession =
    R"({"Restored":1,"CharacterIndex":2,"DifficultyIndex":1,"StageIndex":3,)"
    R"("ActiveWeaponIndex":1,"Gold":-5,"Health":87.3,"Shield":0.1,"Armor":1e-07,)"
    R"("SessionGold":412,"SessionEssence":9,"SessionDamage":123456.79,"SessionTime":28.90047,)"
    R"("EssenceRevivals":2,"TalentData":[{"Key":"@TALENT_ONE","Tier":2}],)"
    R"("WeaponData":[{"Key":"@WEAPON_RIFLE","Mods":["@MOD_A","@MOD_B"],"Magazine":12,"Ammo":340},)"
    R"({"Key":"@WEAPON_RAILGUN","Mods":[],"Magazine":0,"Ammo":7}],)"
    R"("GlyphData":[{"Key":"@GLYPH_FOCUS"},{"Key":"@GLYPH_VIGOR"}]})";

TEST(SessionFile, ANewRecordIsWrittenInTheFileFormatAndAFullOneRoundTripsByteForByte) {
    // Health is the one field that starts away from zero or empty. Whole floats keep their ".0",
    // while integers have none.
    EXPECT_EQ(SessionFile::Write(PlayerSession{}),
              R"({"Restored":0,"CharacterIndex":0,"DifficultyIndex":0,"StageIndex":0,)"
              R"("ActiveWeaponIndex":0,"Gold":0,"Health":100.0,"Shield":0.0,"Armor":0.0,)"
              R"("SessionGold":0,"SessionEssence":0,"SessionDamage":0.0,"SessionTime":0.0,)"
              R"("EssenceRevivals":0,"TalentData":[],"WeaponData":[],"GlyphData":[]})");

    const SessionFile::Reading reading = SessionFile::Read(kFullSession, "Session.save");
    ASSERT_TRUE(reading.Session) << reading.Failure;
    EXPECT_TRUE(reading.Errors.Empty()) << reading.Errors.Summary();
    // Floats have to survive as floats: 87.3 must come back as "87.3", not as the longer decimal
    // of its nearest float.
    EXPECT_EQ(SessionFile::Write(*reading.Session), kFullSession);
    EXPECT_EQ(reading.Session->Health, 87.3f);
    EXPECT_EQ(reading.Session->Armor, 1e-7f);
    ASSERT_EQ(reading.Session->WeaponData.size(), 2u);
    EXPECT_EQ(reading.Session->WeaponData[0].Mods, (std::vector<std::string>{"@MOD_A", "@MOD_B"}));
    EXPECT_EQ(reading.Session->GlyphData.back().Key, "@GLYPH_VIGOR");
}

// Read by name: what is absent or cannot be taken keeps the new-run value, and only that field.
TEST(SessionFile, TakesWhatFitsAndKeepsNewRunValuesForTheRest) {
    struct Case {
        const char* text;
        std::function<void(PlayerSession&)> expect;  // applied to a new record
        size_t errors;
    };
    const Case cases[] = {
        {"{}", [](PlayerSession&) {}, 0},
        {R"({"GlyphData":[],"StageIndex":2.0,"Unknown":1,"Restored":-4})",
         [](PlayerSession& s) {
             // 2.0 is a whole number, so an integer field takes it. The unknown key is no error,
             // and a negative Restored is kept as read.
             s.StageIndex = 2;
             s.Restored = -4;
         },
         0},
        {R"({"StageIndex":3000000000,"Gold":-3000000000,"Health":1e39,"Shield":-1e39,"Armor":7})",
         [](PlayerSession& s) { s.Armor = 7; }, 4},
        {R"({"StageIndex":"two","Health":null,"WeaponData":{"Key":"@W"},"TalentData":[{"Tier":1}]})",
         [](PlayerSession& s) {
             // The three errors are text for a number, null for a number and an object where a
             // list belongs. The talent without a Key still gets its entry, with an empty key and
             // the tier it gave.
             s.TalentData = {{"", 1}};
         },
         3},
        {R"({"WeaponData":[{"Key":"@W","Ammo":1e10,"Magazine":3,"Mods":["@M",5]}]})",
         [](PlayerSession& s) {
             WeaponData weapon;
             weapon.Key = "@W";
             weapon.Magazine = 3;
             // The 5 is not a string, yet it holds its place in the list as an empty entry. With
             // Ammo at 1e10, which keeps its new-run value, that makes two errors.
             weapon.Mods = {"@M", ""};
             s.WeaponData = {weapon};
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SessionFile::Reading reading = SessionFile::Read(c.text, "Session.save");
        ASSERT_TRUE(reading.Session) << reading.Failure;
        PlayerSession expected;
        c.expect(expected);
        // The whole record is compared, so a rejected value that disturbed a neighbouring field
        // would show up here.
        EXPECT_EQ(*reading.Session, expected);
        EXPECT_EQ(reading.Errors.Size(), c.errors) << reading.Errors.Summary();
    }
}

class SessionLoadTest : public ProfileTest {
protected:
    // Each call adds a fresh manager over the same storage, standing for one more start of the
    // game.
    SessionManager& InstallSession() {
        auto* manager = engine::SceneObject::Create("Game")->AddComponent<SessionManager>();
        manager->Install();
        return *manager;
    }
    // Nullopt means there is no file. A file that holds no checkpoint gives a Reading without a
    // Session, so callers check both levels.
    std::optional<SessionFile::Reading> Saved() const {
        const std::optional<std::string> text = storage.Read(SessionManager::SESSION_SAVE_FILE);
        if (!text) return std::nullopt;
        return SessionFile::Read(*text, "Session.save");
    }
    void WriteSession(const std::string& text) {
        ASSERT_TRUE(storage.Write(SessionManager::SESSION_SAVE_FILE, text));
    }
};

// Each start that finds the checkpoint counts itself on disk at once; the count neither goes
// below zero nor wraps round to offer a dropped run again.
TEST_F(SessionLoadTest, EachStartThatFindsTheRunCountsItselfInTheFileAtOnce) {
    struct Case {
        int stored;
        int counted;
    };
    // Negative counts are raised to zero before the one is added, so -7 gives 1. The largest int
    // stays where it is, since one more would overflow.
    for (const Case c :
         {Case{0, 1}, Case{1, 2}, Case{-7, 1}, Case{std::numeric_limits<int>::min(), 1},
          Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(c.stored);
        WriteSession(R"({"StageIndex":2,"Restored":)" + std::to_string(c.stored) + "}");
        SessionManager& session = InstallSession();
        EXPECT_TRUE(session.InterruptedSession());
        EXPECT_EQ(session.Restored(), c.counted);
        const std::optional<SessionFile::Reading> saved = Saved();
        ASSERT_TRUE(saved && saved->Session);
        EXPECT_EQ(saved->Session->Restored, c.counted);
        EXPECT_EQ(saved->Session->StageIndex, 2);
        // The run is offered only on the first counted start: a stored 0 becomes 1 and gives no
        // reason, while a stored 1 becomes 2 and does. InterruptedSession stays true in both
        // cases.
        EXPECT_EQ(session.NoRunReason().empty(), c.counted < 2) << session.NoRunReason();
    }
}

TEST_F(SessionLoadTest, NoFileOrAnEmptyOneIsNoRun) {
    EXPECT_FALSE(InstallSession().InterruptedSession());
    EXPECT_EQ(InstallSession().NoRunReason(), "there is no interrupted run");
    WriteSession("");
    EXPECT_FALSE(InstallSession().InterruptedSession());
    // The empty file stays in place; unlike unreadable text, it is not moved aside.
    EXPECT_EQ(storage.Read("Session.save"), "");
}

// A file that holds no checkpoint is kept for whoever wants to look, in numbered copies, and the
// start goes on as if there were no run.
TEST_F(SessionLoadTest, AnUnreadableFileIsKeptAsideAndCountsAsNoRun) {
    // Broken and cut-off JSON, valid JSON that is no object, blanks and raw bytes. The last string
    // passes its length because the constructor would otherwise stop at the zero byte and keep one
    // byte of four.
    const std::string texts[] = {"{not json", R"({"Restored":1,"StageIndex":2)", "[1,2]", "42",
                                 "   ",       std::string("\xff\x00{}", 4)};
    // Runs on across the loop, as all the texts share one storage: the n-th unreadable file must
    // become copy n.
    int kept = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        WriteSession(text);
        SessionManager& session = InstallSession();
        EXPECT_FALSE(session.InterruptedSession());
        EXPECT_FALSE(storage.Exists("Session.save"));
        ++kept;
        const std::string aside = "Session.save.corrupt." + std::to_string(kept);
        EXPECT_EQ(storage.Read(aside), text);
        EXPECT_NE(session.NoRunReason().find("Session.save is unreadable"), std::string::npos);
        EXPECT_NE(session.NoRunReason().find("kept as " + aside), std::string::npos)
            << session.NoRunReason();
        // The newest few are kept.
        if (kept > SessionManager::KEPT_CORRUPT_SESSIONS) {
            // Numbers keep rising while old copies go. With a limit of 3, for example, the fourth
            // copy would push out number 1.
            const int oldest = kept - SessionManager::KEPT_CORRUPT_SESSIONS;
            EXPECT_FALSE(storage.Exists("Session.save.corrupt." + std::to_string(oldest)));
        }
    }
}

// However the process dies while saving, the next start finds a whole checkpoint.
TEST_F(SessionLoadTest, AKilledSaveLeavesAWholeCheckpoint) {
    PlayerSession big;
    big.WeaponData.resize(200);  // a longer write, a wider window
    WriteSession(SessionFile::Write(big));
    engine::test::KillWhileSaving(
        50,
        [&](const std::function<void()>& announce) {
            // Every start that finds the run counts itself and saves.
            SessionManager& session = InstallSession();
            while (true) {
                // Announced before the save, so the kill may land inside the last announced one.
                announce();
                session.Load();
            }
        },
        [&](int announced) {
            const std::optional<SessionFile::Reading> saved = Saved();
            ASSERT_TRUE(saved);
            ASSERT_TRUE(saved->Session) << saved->Failure;
            EXPECT_TRUE(saved->Errors.Empty()) << saved->Errors.Summary();
            // All 200 weapons must be there, which a partly written file could not show.
            EXPECT_EQ(saved->Session->WeaponData.size(), 200u);
            // The first count and every announced one but the last finished.
            EXPECT_GE(saved->Session->Restored, announced);
            // Opening a Storage on the directory stands for the restart. After it only the
            // checkpoint may remain, with no leftovers of a cut-off save.
            const engine::Storage restarted(temp.path());
            EXPECT_EQ(temp.Entries(), std::vector<std::string>{"Session.save"});
        });
}

}  // namespace
}  // namespace game::test
