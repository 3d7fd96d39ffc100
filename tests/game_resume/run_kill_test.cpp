#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/session_file.h"
#include "tests/game_resume/game_child.h"
#include "tests/platform/test_support.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// The stage of the last "stage ... loaded" progress line, -1 before the first.
int LastStageLine(const std::string& output) {
    int stage = -1;
    constexpr std::string_view kLine = " loaded | stage ";
    for (size_t at = output.find(kLine); at != std::string::npos; at = output.find(kLine, at + 1))
        stage = std::atoi(output.c_str() + at + kLine.size());
    return stage;
}

std::string LineOf(const std::string& output, const std::string& start) {
    const size_t at = output.find(start);
    return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
}

std::optional<PlayerSession> SavedSession(const fs::path& data, std::string* problem) {
    std::FILE* file = std::fopen((data / "Session.save").c_str(), "rb");
    if (!file) {
        *problem = "no Session.save";
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
    SessionFile::Reading reading = SessionFile::Read(text, "Session.save");
    if (!reading.Session || !reading.Errors.Empty())
        *problem = reading.Failure + reading.Errors.Summary() + ": " + text;
    return reading.Session;
}

// What the resumed run must print of itself, from the checkpoint it came back from; the maximum
// health is the character's own, from the line.
std::string ExpectedResumeLine(const PlayerSession& s, float maxHealth) {
    float health = std::min(s.Health, maxHealth);
    if (s.Health < 1) health = 1;
    std::string weapons;
    for (const WeaponData& w : s.WeaponData) {
        std::string mods;
        for (const std::string& mod : w.Mods) mods += (mods.empty() ? "" : "+") + mod;
        weapons += (weapons.empty() ? "" : "; ") + w.Key + "(" + mods + ") " +
                   std::to_string(w.Ammo) + "/" + std::to_string(w.Magazine);
    }
    std::string glyphs;
    for (const GlyphData& g : s.GlyphData) glyphs += (glyphs.empty() ? "" : "; ") + g.Key;
    char line[2048];
    std::snprintf(line, sizeof line,
                  "autoplay: resumed | stage %d, health %.9g/%.9g, armor %.9g, shield %.9g, gold "
                  "%d, revivals %d, session gold %d, essence %d, damage %.9g, time %.9g, selected "
                  "%d, weapons [%s], glyphs [%s]",
                  s.StageIndex, health, maxHealth, std::max(s.Armor, 0.0f),
                  std::max(s.Shield, 0.0f), std::max(s.Gold, 0), std::max(s.EssenceRevivals, 0),
                  s.SessionGold, s.SessionEssence, s.SessionDamage, s.SessionTime,
                  s.ActiveWeaponIndex, weapons.c_str(), glyphs.c_str());
    return line;
}

std::vector<std::string> NewRun(int seed, const fs::path& data) {
    return {"--headless", "--new-run",   "--autoplay",  "--seed", std::to_string(seed),
            "--data-dir", data.string(), "--log-level", "warning"};
}
std::vector<std::string> Resume(const fs::path& data) {
    return {"--headless",  "--resume",    "--autoplay", "--data-dir",
            data.string(), "--log-level", "warning"};
}

// A new run killed at some moment past its second stage's line. Nullopt when the run ended on its
// own first (then it left no run file); otherwise the checkpoint it left, which must be whole and
// of the last stage it announced (or of the next, killed between its checkpoint and its line).
std::optional<PlayerSession> KilledRun(int seed, milliseconds delay, const fs::path& data) {
    GameChild run(NewRun(seed, data));
    EXPECT_TRUE(run.Started());
    const bool reached =
        run.ReadUntil([](const std::string& out) { return LastStageLine(out) >= 1; });
    if (!reached || !run.KillAfter(delay) ||
        run.Output().find("autoplay summary") != std::string::npos) {
        EXPECT_FALSE(fs::exists(data / "Session.save")) << run.Output();
        return std::nullopt;
    }
    std::string problem;
    std::optional<PlayerSession> saved = SavedSession(data, &problem);
    EXPECT_TRUE(saved) << problem << "\n" << run.Output();
    if (!saved) return std::nullopt;
    const int announced = LastStageLine(run.Output());
    EXPECT_EQ(saved->Restored, 0);
    EXPECT_TRUE(saved->StageIndex == announced || saved->StageIndex == announced + 1)
        << "announced " << announced << ", saved " << saved->StageIndex;
    return saved;
}

// The resumed run's line against the checkpoint it came from; the file, looked at while the
// child stands still, counts this start.
void ExpectResumedFrom(GameChild& resumed, const PlayerSession& checkpoint, const fs::path& data) {
    ASSERT_TRUE(resumed.ReadUntil([](const std::string& out) {
        return out.find("autoplay: resumed") != std::string::npos &&
               out.find('\n', out.find("autoplay: resumed")) != std::string::npos;
    })) << resumed.Output();
    resumed.Pause();
    std::string problem;
    const std::optional<PlayerSession> now = SavedSession(data, &problem);
    resumed.Resume();
    ASSERT_TRUE(now) << problem;
    // Unless the next stage's checkpoint came already.
    if (now->StageIndex == checkpoint.StageIndex) {
        EXPECT_EQ(now->Restored, 1);
    }
    const std::string line = LineOf(resumed.Output(), "autoplay: resumed");
    float health = 0, maxHealth = 0;
    ASSERT_EQ(std::sscanf(line.c_str() + line.find("health "), "health %f/%f", &health, &maxHealth),
              2)
        << line;
    EXPECT_EQ(line.substr(0, line.find(", talents [")), ExpectedResumeLine(checkpoint, maxHealth));
}

// Killed at any moment past its first checkpoint, a run goes on where it stood when started
// again, and its end removes the file.
void KillAndResume(int seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    int resumed = 0;
    // A debug build plays some 30 game seconds a second, a release build some 400.
    for (const int delay : {0, 150, 700, 2500}) {
        SCOPED_TRACE("kill " + std::to_string(delay) + " ms past the second stage's line");
        engine::test::TempDir data;
        const std::optional<PlayerSession> checkpoint =
            KilledRun(seed, milliseconds(delay), data.path());
        if (!checkpoint) continue;  // it ended first
        GameChild again(Resume(data.path()));
        ExpectResumedFrom(again, *checkpoint, data.path());
        const int code = again.Finish();
        EXPECT_TRUE(code == 0 || code == 1) << again.Output();
        EXPECT_NE(again.Output().find("autoplay summary: "), std::string::npos) << again.Output();
        EXPECT_FALSE(fs::exists(data.path() / "Session.save"));
        ++resumed;
    }
    EXPECT_GT(resumed, 0);
}

TEST(RunKill, AKilledRunResumesAtTheStageItReachedWithWhatItCarried_Seed3) {
    KillAndResume(3);
}

TEST(RunKill, AKilledRunResumesAtTheStageItReachedWithWhatItCarried_Seed7) {
    KillAndResume(7);
}

// The first checkpoint comes with the second stage: a run killed in its first leaves no file.
TEST(RunKill, ARunKilledInItsFirstStageLeavesNoRunFile) {
    engine::test::TempDir data;
    GameChild run(NewRun(3, data.path()));
    ASSERT_TRUE(run.ReadUntil([](const std::string& out) { return LastStageLine(out) >= 0; }));
    ASSERT_TRUE(run.KillAfter(milliseconds(0)));
    if (LastStageLine(run.Output()) > 0) GTEST_SKIP() << "the kill came after the first stage";
    std::string problem;
    if (const std::optional<PlayerSession> saved = SavedSession(data.path(), &problem)) {
        // The kill fell between the second stage's checkpoint and its line.
        EXPECT_EQ(saved->StageIndex, 1);
        return;
    }
    GameChild again(Resume(data.path()));
    EXPECT_EQ(again.Finish(), 2);
    EXPECT_NE(again.Output().find("there is no interrupted run"), std::string::npos)
        << again.Output();
}

// Killed again before the resumed run reaches its next stage, the run is dropped: the third start
// deletes the file without asking and shows the menu, or, asked to resume, says why it cannot.
TEST(RunKill, ASecondKillBeforeTheNextStageDropsTheRun) {
    engine::test::TempDir data, copy;
    const std::optional<PlayerSession> checkpoint = KilledRun(3, milliseconds(0), data.path());
    ASSERT_TRUE(checkpoint);
    {
        GameChild resumed(Resume(data.path()));
        ExpectResumedFrom(resumed, *checkpoint, data.path());
        ASSERT_TRUE(resumed.KillAfter(milliseconds(0)));
    }
    std::string problem;
    const std::optional<PlayerSession> left = SavedSession(data.path(), &problem);
    ASSERT_TRUE(left) << problem;
    ASSERT_EQ(left->StageIndex, checkpoint->StageIndex) << "the next stage came first";
    EXPECT_EQ(left->Restored, 1);
    fs::copy(data.path(), copy.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    GameChild third({"--headless", "--seconds", "2", "--log-level", "info", "--data-dir",
                     data.path().string()});
    EXPECT_EQ(third.Finish(), 0) << third.Output();
    EXPECT_NE(third.Output().find("The interrupted run was stopped again before its next stage"),
              std::string::npos)
        << third.Output();
    EXPECT_EQ(third.Output().find("The interrupted run is offered"), std::string::npos);
    EXPECT_NE(third.Output().find("Main menu shown"), std::string::npos) << third.Output();
    EXPECT_FALSE(fs::exists(data.path() / "Session.save"));

    GameChild asked(Resume(copy.path()));
    EXPECT_EQ(asked.Finish(), 2) << asked.Output();
    EXPECT_NE(asked.Output().find("--resume: no interrupted run to go on with: the interrupted "
                                  "run was dropped"),
              std::string::npos)
        << asked.Output();
    EXPECT_FALSE(fs::exists(copy.path() / "Session.save"));
}

}  // namespace
}  // namespace game::test
