#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/profile_file.h"
#include "tests/game_persistence/profile_fixture.h"

namespace game::test {
namespace {

using ProfileKillTest = ProfileTest;

// However the process dies while saving, the next start must find a whole profile.
TEST_F(ProfileKillTest, AKilledSaveLeavesAWholeProfile) {
    Install();  // the file a kill during the first save must leave
    engine::test::KillWhileSaving(
        50,
        [&](const std::function<void()>& announce) {
            ProfileManager& profile = Install();
            profile.SetLanguage(std::string(4096, 'x'));  // a longer write, a wider window
            for (int sequence = 1;; ++sequence) {
                profile.SetTotalKills(sequence);
                announce();
                if (!profile.Save()) return;
            }
        },
        [&](int announced) {
            const std::optional<std::string> text = SavedText();
            ASSERT_TRUE(text);
            const ProfileFile::Reading reading = ProfileFile::Read(*text, "Player.save");
            ASSERT_TRUE(reading.Profile) << reading.Failure << ": " << *text;
            EXPECT_TRUE(reading.Errors.Empty()) << reading.Errors.Summary();
            // Every announced save but the last one finished.
            EXPECT_GE(reading.Profile->TotalKills, announced - 1);
            // A later start sweeps what the killed writer left behind.
            const engine::Storage restarted(temp.path());
            EXPECT_EQ(temp.Entries(), std::vector<std::string>{"Player.save"});
        });
}

}  // namespace
}  // namespace game::test
