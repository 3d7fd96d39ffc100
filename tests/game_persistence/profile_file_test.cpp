/*
 * Checks the text form of the profile from both ends. The ProfileFileTest cases run a
 * ProfileManager on a real file and look at the text it leaves there, while the ProfileFileRead
 * cases call ProfileFile::Read and Write directly, with no manager or storage. A reading can go
 * wrong on two levels: a text that gives no profile leaves Profile empty, with the reason in
 * Failure, and a field that does not fit keeps its default and adds to Errors. The cases here stay
 * on the second level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/device.h"
#include "game/persistence/profile_file.h"
#include "tests/game_persistence/profile_fixture.h"

namespace game::test {
namespace {

// The exact text of an untouched profile, key order and number format included: floating fields
// show a decimal point, as in 460.0, and integers show none. Tests compare it byte for byte, so a
// field that is added, renamed or moved must change here too.
std::string NewProfileText(const std::string& version) {
    return "{\"Version\":\"" + version +
           "\",\"ProfileVersion\":\"0.1\",\"Essence\":0,\"TotalKills\":0,\"TotalDeaths\":0,"
           "\"TotalRevivals\":0,\"TotalGold\":0,\"TotalEssence\":0,\"TotalSessions\":0,"
           "\"TotalVictories\":0,\"TotalDefeats\":0,\"TotalTime\":0.0,\"TotalGameTime\":0.0,"
           "\"Character\":0,\"Difficulty\":0,\"TermsAndConditions\":false,\"Language\":\"EN\","
           "\"AimAssist\":true,\"CameraFov\":0.0,\"CameraDistance\":0.0,\"Sensitivity\":460.0,"
           "\"Volume\":0.5,\"Ambience\":1.0,\"Sound\":1.0,\"Music\":1.0,\"TalentData\":[],"
           "\"QuestData\":[]}";
}

using ProfileFileTest = ProfileTest;

TEST_F(ProfileFileTest, FirstStartWritesTheNewProfileInTheFileFormat) {
    ProfileManager& profile = Install();
    EXPECT_TRUE(profile.FirstLaunch());
    // Install alone has written the file; the test never calls Save.
    EXPECT_EQ(SavedText(), NewProfileText(engine::Device::AppVersion()));
}

TEST_F(ProfileFileTest, AnExistingFileIsReadAndStampedWithThisVersionOnSave) {
    std::string old = NewProfileText("0.0.1");
    // The quote before Essence keeps the search from matching inside TotalEssence, and 11 is the
    // length of the text replaced, with its quotes, colon and digit.
    old.replace(old.find("\"Essence\":0"), 11, "\"Essence\":35");
    WriteSave(old);
    ProfileManager& profile = Install();
    EXPECT_FALSE(profile.FirstLaunch());
    EXPECT_EQ(profile.Essence(), 35);
    EXPECT_EQ(SavedText(), old) << "loading alone must not rewrite the file";
    ASSERT_TRUE(profile.Save());
    // Only the version differs from the old text; the essence of 35 must come through the load and
    // the save.
    std::string expected = NewProfileText(engine::Device::AppVersion());
    expected.replace(expected.find("\"Essence\":0"), 11, "\"Essence\":35");
    EXPECT_EQ(SavedText(), expected);
}

TEST(ProfileFileRead, TakesWhatFitsAndKeepsDefaultsForTheRest) {
    struct Case {
        const char* text;
        std::function<void(Profile&)> expect;  // applied to a new profile
        // Counts the fields that were refused. An unknown key or an absent one is no error.
        size_t errors;
    };
    // A whole number written as 120.0 fits an integer, but 1.5 does not. 3000000000 is above the
    // int limit of 2147483647 and 1e39 above the float limit of about 3.4e38, so Essence and Music
    // keep their defaults, while TotalGameTime is a double and takes 1e39.
    const Case cases[] = {
        {"{}", [](Profile&) {}, 0},
        {R"({"Essence":120.0,"TotalTime":7,"Unknown":[1]})",
         [](Profile& p) {
             p.Essence = 120;
             p.TotalTime = 7;
         },
         0},
        {R"({"Essence":"lots","TotalKills":1.5,"TotalDeaths":null})", [](Profile&) {}, 3},
        {R"({"AimAssist":1,"Language":7,"Sensitivity":"fast","TermsAndConditions":"yes"})",
         [](Profile&) {}, 4},
        {R"({"Essence":3000000000,"Music":1e39,"TotalGameTime":1e39})",
         [](Profile& p) { p.TotalGameTime = 1e39; }, 2},
        {R"({"TalentData":{"Key":"@A","Tier":1}})", [](Profile&) {}, 1},
        {R"({"QuestData":[{"Key":"@Q","Count":2.0},{"Key":5,"Count":1},{"Count":0.5}]})",
         [](Profile& p) {
             // A bad member spoils only itself, not its record or the list: the key 5 becomes an
             // empty key beside a count of 1, and the count 0.5 becomes 0. Those are the two
             // errors.
             p.QuestData = {{"@Q", 2}, {"", 1}, {"", 0}};
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ProfileFile::Reading reading = ProfileFile::Read(c.text, "Player.save");
        ASSERT_TRUE(reading.Profile) << reading.Failure;
        Profile expected;
        c.expect(expected);
        EXPECT_EQ(*reading.Profile, expected);
        EXPECT_EQ(reading.Errors.Size(), c.errors) << reading.Errors.Summary();
    }
}

TEST(ProfileFileRead, ANumberBeyondADoublesRangeCostsOnlyItsField) {
    // The four errors are TotalTime, TotalGameTime, TotalKills and the quest's Count. The 1e400 in
    // Language follows an escaped quote and is still text, so a search for large numbers that took
    // that quote for the end of the string would damage it.
    const ProfileFile::Reading reading = ProfileFile::Read(
        R"({"Essence":55,"TotalTime":1e400,"TotalGameTime":-1e999,"TotalKills":1e400,)"
        R"("Language":"a\"1e400","QuestData":[{"Key":"@Q","Count":2E+400}],"Music":1e-400})",
        "Player.save");
    ASSERT_TRUE(reading.Profile) << reading.Failure;
    Profile expected;
    expected.Essence = 55;
    expected.Language = "a\"1e400";
    expected.QuestData = {{"@Q", 0}};
    expected.Music = 0;  // too small to tell from 0, which is no error
    EXPECT_EQ(*reading.Profile, expected);
    EXPECT_EQ(reading.Errors.Size(), 4u) << reading.Errors.Summary();
}

TEST(ProfileFileRead, WhatIsWrittenReadsBackUnchanged) {
    // These values show up a careless writer: the largest int, a negative number, floats such as
    // 0.1 and 1e-7 that need enough digits to come back equal, and a two-byte UTF-8 letter. The
    // final comparison is exact.
    Profile profile;
    profile.Version = "2.3";
    profile.Essence = -7;
    profile.TotalGold = 2147483647;
    profile.TotalTime = 1234.5f;
    profile.TotalGameTime = 987654.321;
    profile.Language = "D\xc3\xa9";
    profile.CameraFov = 0.1f;
    profile.Sensitivity = 123.456f;
    profile.Volume = 1e-7f;
    profile.TalentData = {{"@TALENT_A", 3}, {"@TALENT_B", 0}};
    profile.QuestData = {{"@QUEST_A", 12}};
    const std::string text = ProfileFile::Write(profile);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(
        text.find(R"("TalentData":[{"Key":"@TALENT_A","Tier":3},{"Key":"@TALENT_B","Tier":0}])"),
        std::string::npos)
        << text;
    const ProfileFile::Reading reading = ProfileFile::Read(text, "Player.save");
    ASSERT_TRUE(reading.Profile) << reading.Failure;
    EXPECT_TRUE(reading.Errors.Empty()) << reading.Errors.Summary();
    EXPECT_EQ(*reading.Profile, profile);
}

TEST_F(ProfileFileTest, FieldsThatCannotBeReadAreLoggedAsWarnings) {
    WriteSave(R"({"Essence":"lots","TotalKills":4,"Language":false})");
    ProfileManager& profile = Install();
    EXPECT_FALSE(profile.FirstLaunch());
    EXPECT_EQ(profile.Essence(), 0);
    EXPECT_EQ(profile.TotalKills(), 4);
    EXPECT_EQ(profile.Language(), "EN");
    // One warning for each of the two bad fields; TotalKills between them is still read.
    EXPECT_EQ(log.Count(engine::Severity::Warning), 2);
    EXPECT_TRUE(log.Contains("Essence"));
    EXPECT_TRUE(log.Contains("Language"));
}

}  // namespace
}  // namespace game::test
