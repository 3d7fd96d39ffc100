/*
 * Checks that settings are limited where they are read, not where they are stored. A getter
 * returns the value clamped into its range, while the file keeps the number it was given.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game_persistence/profile_fixture.h"

namespace game::test {
namespace {

using ProfileSettingsTest = ProfileTest;

TEST_F(ProfileSettingsTest, StoredSettingsReadClampedIntoTheirRanges) {
    struct Case {
        const char* key;
        const char* stored;
        float (ProfileManager::*read)() const;
        float expected;
    };
    // Sensitivity reads within 100 to 700 and CameraFov within 0 to 14, so 900 gives 700 and 20
    // gives 14. A value inside its range, such as 333.5, comes back unchanged.
    const Case cases[] = {
        {"Sensitivity", "50", &ProfileManager::Sensitivity, 100.0f},
        {"Sensitivity", "900", &ProfileManager::Sensitivity, 700.0f},
        {"Sensitivity", "333.5", &ProfileManager::Sensitivity, 333.5f},
        {"CameraFov", "-3", &ProfileManager::CameraFov, 0.0f},
        {"CameraFov", "20", &ProfileManager::CameraFov, 14.0f},
        {"CameraDistance", "2", &ProfileManager::CameraDistance, 1.6f},
        {"CameraDistance", "0.8", &ProfileManager::CameraDistance, 0.8f},
        {"Volume", "1.5", &ProfileManager::Volume, 1.0f},
        {"Ambience", "-0.5", &ProfileManager::Ambience, 0.0f},
        {"Sound", "0.25", &ProfileManager::Sound, 0.25f},
        {"Music", "3", &ProfileManager::Music, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored);
        // Written before Install, because the manager loads the file there.
        WriteSave(std::string("{\"") + c.key + "\":" + c.stored + "}");
        ProfileManager& profile = Install();
        EXPECT_FLOAT_EQ((profile.*c.read)(), c.expected);
    }
}

TEST_F(ProfileSettingsTest, TheFileKeepsTheValueAsWritten) {
    ProfileManager& profile = Install();
    profile.SetSensitivity(50);
    profile.SetCameraFov(-3);
    ASSERT_TRUE(profile.Save());
    const std::string text = SavedText().value_or("");
    // The getters would give 100 and 0 here; writing those would lose the values that were set.
    EXPECT_NE(text.find("\"Sensitivity\":50.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"CameraFov\":-3.0"), std::string::npos) << text;
}

}  // namespace
}  // namespace game::test
