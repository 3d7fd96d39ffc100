#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/persistence/profile_file.h"
#include "tests/game_persistence/profile_fixture.h"

namespace game::test {
namespace {

using ProfileRecoveryTest = ProfileTest;

constexpr std::string_view kAside = ProfileManager::PROFILE_CORRUPT_FILE;

TEST_F(ProfileRecoveryTest, AnUnreadableFileIsKeptAsideAndANewProfileSaved) {
    const std::string truncated = R"({"Version":"1.0","ProfileVersion":"0.1","Essence":90)";
    const std::string texts[] = {
        "{not json",
        truncated,
        "[1,2]",
        "\"EN\"",
        "42",
        "   ",
        std::string("\xff\x00{}", 4),
        R"({"Essence":1} trailing)",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(storage.Write(kAside, "an older unreadable profile"));
        WriteSave(text);
        ProfileManager& profile = Install();
        EXPECT_TRUE(profile.FirstLaunch());
        EXPECT_EQ(storage.Read(kAside), text);
        const std::optional<std::string> saved = SavedText();
        ASSERT_TRUE(saved);
        const ProfileFile::Reading reading = ProfileFile::Read(*saved, "Player.save");
        ASSERT_TRUE(reading.Profile);
        EXPECT_EQ(reading.Profile->Essence, 0);
        EXPECT_TRUE(log.Contains("kept as Player.save.corrupt"));
    }
}

TEST_F(ProfileRecoveryTest, AnEmptyFileIsANewProfileWithNothingToKeep) {
    WriteSave("");
    ProfileManager& profile = Install();
    EXPECT_TRUE(profile.FirstLaunch());
    EXPECT_FALSE(storage.Exists(kAside));
    EXPECT_TRUE(SavedText() && !SavedText()->empty());
}

TEST_F(ProfileRecoveryTest, AFileThatCannotBeKeptAsideIsNeverOverwritten) {
    // A directory in the way makes the rename fail.
    std::filesystem::create_directory(temp.path() / kAside);
    std::ofstream(temp.path() / kAside / "keep") << "x";
    WriteSave("{\"Essence\":12");
    ProfileManager& profile = Install();
    EXPECT_TRUE(profile.FirstLaunch());
    EXPECT_GE(log.Count(engine::Severity::Error), 1);
    profile.SetTermsAndConditions(true);
    profile.SetEssence(3);
    world.NotifyPause(true);
    EXPECT_FALSE(profile.Save());
    EXPECT_EQ(SavedText(), "{\"Essence\":12");
}

}  // namespace
}  // namespace game::test
