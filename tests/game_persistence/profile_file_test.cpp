#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "game/persistence/profile_file.h"
#include "tests/game_persistence/profile_fixture.h"

namespace game::test {
namespace {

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
    EXPECT_EQ(SavedText(), NewProfileText(engine::Device::AppVersion()));
}

}  // namespace
}  // namespace game::test
