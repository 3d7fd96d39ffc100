#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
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
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> savesBeforeKill(1, 8);

    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const int wanted = savesBeforeKill(random);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            ProfileManager& profile = Install();
            profile.SetLanguage(std::string(4096, 'x'));  // a longer write, a wider window
            // Announcing each save before it starts lands the kill inside a save, not between.
            for (int sequence = 1;; ++sequence) {
                profile.SetTotalKills(sequence);
                const char starting = 1;
                if (::write(pipeFds[1], &starting, 1) != 1) ::_exit(2);
                if (!profile.Save()) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        int observed = 0;
        char byte = 0;
        while (observed < wanted && ::read(pipeFds[0], &byte, 1) == 1) ++observed;
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        ::close(pipeFds[0]);
        ASSERT_EQ(observed, wanted) << "the saving process stopped on its own";

        const std::optional<std::string> text = SavedText();
        ASSERT_TRUE(text);
        const ProfileFile::Reading reading = ProfileFile::Read(*text, "Player.save");
        ASSERT_TRUE(reading.Profile) << reading.Failure << ": " << *text;
        EXPECT_TRUE(reading.Errors.Empty()) << reading.Errors.Summary();
        // Every announced save but the last one finished.
        EXPECT_GE(reading.Profile->TotalKills, wanted - 1);
        // A later start sweeps what the killed writer left behind.
        const engine::Storage restarted(temp.path());
        EXPECT_EQ(temp.Entries(), std::vector<std::string>{"Player.save"});
    }
}

}  // namespace
}  // namespace game::test
