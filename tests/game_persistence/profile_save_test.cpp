/*
 * Checks when ProfileManager writes the file rather than how the text looks. A change saves at
 * once, starts a delay of SAVE_DELAY seconds, or waits for some other save; pausing and quitting
 * bring a pending save forward. Most tests delete the file with ForgetSave once Install has
 * written it and then step frames, so that a file which is there again proves a write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/reflect/state_hash.h"
#include "engine/time/time.h"
#include "game/persistence/profile_file.h"
#include "game/persistence/register_persistence_types.h"
#include "tests/game_persistence/profile_fixture.h"

namespace game::test {
namespace {

class ProfileSaveTest : public ProfileTest {
protected:
    // Returns -1 for a missing or unreadable file, a value that none of these tests stores.
    int SavedEssence() const {
        const std::optional<std::string> text = SavedText();
        if (!text) return -1;
        const ProfileFile::Reading reading = ProfileFile::Read(*text, "Player.save");
        return reading.Profile ? reading.Profile->Essence : -1;
    }
};

TEST_F(ProfileSaveTest, ABurstOfChangesIsWrittenOnceFiveRealSecondsAfterTheFirst) {
    ProfileManager& profile = Install();
    ForgetSave();
    // The game is paused: the delay still runs, in real time.
    engine::Time::SetTimeScale(0);
    // The delay runs from this change: 1.0 + 3.9 is 4.9 seconds, still short of five, and 0.2 more
    // makes 5.1. If the change to 20 had restarted it, nothing would be written before 6.0.
    profile.SetEssence(10);
    StepSeconds(1.0);
    profile.SetEssence(20);
    StepSeconds(3.9);
    EXPECT_FALSE(Saved()) << "written before the delay was over";
    StepSeconds(0.2);
    EXPECT_EQ(SavedEssence(), 20);
    ForgetSave();
    StepSeconds(10.0);
    EXPECT_FALSE(Saved()) << "the second change was written again";
}

TEST_F(ProfileSaveTest, PausingWritesAPendingSaveAtOnceAndCancelsIt) {
    ProfileManager& profile = Install();
    profile.SetEssence(5);
    StepSeconds(1.0);
    world.NotifyPause(true);
    EXPECT_EQ(SavedEssence(), 5);
    ForgetSave();
    // One second of the delay had passed, so six more go well beyond the moment it would have
    // ended.
    StepSeconds(6.0);
    world.NotifyPause(false);
    EXPECT_FALSE(Saved());
}

TEST_F(ProfileSaveTest, EachPropertySavesAsItsKindOfChangeRequires) {
    // Never means that the change starts no save of its own; the value stays in memory until
    // something else saves.
    enum class Saves { AtOnce, Later, Never };
    struct Case {
        const char* property;
        std::function<void(ProfileManager&)> write;
        Saves saves;
    };
    const Case cases[] = {
        {"TermsAndConditions", [](ProfileManager& p) { p.SetTermsAndConditions(true); },
         Saves::AtOnce},
        {"Essence", [](ProfileManager& p) { p.SetEssence(3); }, Saves::Later},
        {"TotalVictories", [](ProfileManager& p) { p.SetTotalVictories(1); }, Saves::Later},
        {"TotalDefeats", [](ProfileManager& p) { p.SetTotalDefeats(1); }, Saves::Later},
        {"TotalKills", [](ProfileManager& p) { p.SetTotalKills(9); }, Saves::Never},
        {"TotalGameTime", [](ProfileManager& p) { p.SetTotalGameTime(60); }, Saves::Never},
        {"Sensitivity", [](ProfileManager& p) { p.SetSensitivity(200); }, Saves::Never},
        {"Language", [](ProfileManager& p) { p.SetLanguage("DE"); }, Saves::Never},
    };
    ProfileManager& profile = Install();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        ForgetSave();
        c.write(profile);
        // Looked at before a frame has run, and again when the delay is over. The file of an
        // AtOnce change is still there the second time, which is why that check only sets Never
        // apart.
        EXPECT_EQ(Saved(), c.saves == Saves::AtOnce);
        StepSeconds(ProfileManager::SAVE_DELAY + 0.1);
        EXPECT_EQ(Saved(), c.saves != Saves::Never);
    }
}

TEST_F(ProfileSaveTest, QuittingWritesAPendingSave) {
    ProfileManager& profile = Install();
    ForgetSave();
    world.NotifyQuit();
    EXPECT_FALSE(Saved()) << "nothing was pending";
    profile.SetEssence(8);
    world.NotifyQuit();
    EXPECT_EQ(SavedEssence(), 8);
}

TEST_F(ProfileSaveTest, AChangeWhoseWriteFailedIsWrittenAtQuit) {
    ProfileManager& profile = Install();
    // The file has to go first, because a directory cannot be created where it stands.
    ForgetSave();
    // A directory in the way makes the write fail.
    const std::filesystem::path blocker = temp.path() / ProfileManager::PROFILE_SAVE_FILE;
    std::filesystem::create_directory(blocker);
    profile.SetEssence(7);
    StepSeconds(ProfileManager::SAVE_DELAY + 0.1);
    EXPECT_GE(log.Count(engine::Severity::Error), 1);
    std::filesystem::remove(blocker);
    // The failed write must leave the change pending. If the manager counted it as done, quitting
    // would have nothing to write.
    world.NotifyQuit();
    EXPECT_EQ(SavedEssence(), 7);
}

TEST_F(ProfileSaveTest, ADisabledManagerSavesAtOnceRatherThanDropTheChange) {
    ProfileManager& profile = Install();
    profile.SetEnabled(false);
    ForgetSave();
    // No frames are stepped before the check: a disabled manager cannot run the delay, so the
    // write has to happen inside the setter.
    profile.SetEssence(4);
    EXPECT_EQ(SavedEssence(), 4);
}

TEST_F(ProfileSaveTest, ASaveCutShortByDisablingDoesNotBlockLaterOnes) {
    ProfileManager& profile = Install();
    profile.SetEssence(1);
    profile.SetEnabled(false);  // stops the pending save
    profile.SetEnabled(true);
    ForgetSave();
    // If the stopped save still counted as pending, this change would be taken as already
    // scheduled and would not reach the file.
    profile.SetEssence(6);
    StepSeconds(ProfileManager::SAVE_DELAY + 0.1);
    EXPECT_EQ(SavedEssence(), 6);
}

// A replay that drifted in the profile (essence to revive with, the aim's settings) is caught
// by the state hash; the play time, which counts real time, is no simulation's and is left out.
TEST_F(ProfileSaveTest, TheStateHashTakesInTheProfileButNotItsPlayTime) {
    RegisterPersistenceTypes();
    ProfileManager& profile = Install();
    const uint64_t before = engine::StateHash(world);
    profile.SetTotalGameTime(profile.TotalGameTime() + 12.5);
    EXPECT_EQ(engine::StateHash(world), before);
    profile.SetEssence(profile.Essence() + 1);
    EXPECT_NE(engine::StateHash(world), before);
}

}  // namespace
}  // namespace game::test
