#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/app/replay_file.h"
#include "tests/game_binary/game_process.h"

namespace game::test {
namespace {

// The hash after "final hash " in a run's output; empty when there is none.
std::string FinalHash(const std::string& output) {
    std::smatch m;
    if (std::regex_search(output, m, std::regex("final hash ([0-9a-f]{16})"))) return m[1];
    return {};
}

GameRun Record(const ScratchDir& dir, const std::string& file, const std::string& flags) {
    return RunGame("--headless --log-level error --data-dir '" + dir / "data" + "' --record '" +
                   file + "' " + flags);
}

GameRun Replay(const std::string& file, const std::string& flags = "") {
    return RunGame("--headless --log-level error --replay '" + file + "' " + flags);
}

// The built-in player's first forty seconds: the way to the second stage, a merchant's window
// that pauses the game and is answered by taps on its frames, and the fights of the first waves.
class RecordedRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new ScratchDir;
        file = *dir / "run.replay";
        const GameRun run = Record(*dir, file, "--new-run --autoplay --seed 3 --seconds 40");
        output = run.output;
        EXPECT_EQ(run.code, 3) << run.output;
        hash = FinalHash(run.output);
    }
    static void TearDownTestSuite() { delete dir; }

    static inline ScratchDir* dir = nullptr;
    static inline std::string file, output, hash;
};

TEST_F(RecordedRun, ReplaysHeadlessToItsFinalHashAtOtherFrameRatesAndWithUnevenFrames) {
    ASSERT_EQ(hash.size(), 16u) << output;
    for (const char* flags :
         {"", "--frame-rate 30", "--frame-rate 144", "--frame-rate 90 --jitter 0.6"}) {
        SCOPED_TRACE(flags);
        const GameRun run = Replay(file, flags);
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_NE(run.output.find("ended with the recorded final hash " + hash), std::string::npos)
            << run.output;
    }
}

// One moved finger on one step: the replay stops at the first second after it, with both hashes.
TEST_F(RecordedRun, OneChangedInputRecordNamesTheFirstSecondThatDiffers) {
    engine::ReplayReading read = engine::ReadReplayFile(file);
    ASSERT_TRUE(read.replay) << read.error;
    uint64_t step = 0, changed = 0;
    for (engine::ReplayEntry& e : read.replay->entries) {
        step += e.idleSteps;
        if (e.idleSteps > 0 || e.settling.paused) continue;
        ++step;
        // The move stick's thumb, ten seconds in.
        for (engine::Touch& t : e.settling.touches)
            if (!changed && step >= 500 && t.fingerId == 0 &&
                t.phase == engine::TouchPhase::Moved) {
                t.position.x += 60;
                t.deltaPosition.x += 60;
                changed = step;
            }
    }
    ASSERT_GT(changed, 0u);
    const std::string edited = *dir / "edited.replay";
    WriteText(edited, engine::WriteReplay(*read.replay));
    const GameRun run = Replay(edited);
    EXPECT_EQ(run.code, 6) << run.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.output, m,
                                  std::regex("second ([0-9]+) differs: recorded hash [0-9a-f]{16}, "
                                             "replayed [0-9a-f]{16}")))
        << run.output;
    const uint64_t second = std::stoull(m[1]);
    EXPECT_GE(second * 50, changed);
    EXPECT_LE(second * 50, changed + 50 * 5);
}

TEST_F(RecordedRun, DamagedForeignNewerAndTruncatedFilesAreRefusedBeforeAnythingRuns) {
    const std::string bytes = ReadText(file);
    std::string newer = bytes;
    newer[sizeof engine::ReplayWriter::kMagic] = 9;
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"truncated.replay", bytes.substr(0, bytes.size() * 2 / 3), "truncated"},
        {"foreign.replay", "{\"Essence\": 10}", "not a replay file"},
        {"newer.replay", newer, "made by a newer game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(*dir / c.name, c.text);
        const GameRun run = Replay(*dir / c.name);
        EXPECT_EQ(run.code, 2) << run.output;
        EXPECT_NE(run.output.find("is refused: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("ran "), std::string::npos) << run.output;
    }
    const GameRun seeded = Replay(file, "--seed 4");
    EXPECT_EQ(seeded.code, 2);
    EXPECT_NE(seeded.output.find("--seed cannot be given with it"), std::string::npos)
        << seeded.output;
}

// Other content is named before the replay plays: here only a table's layout differs, so it still
// plays alike.
TEST_F(RecordedRun, OtherContentIsNamedBeforeItPlays) {
    const std::filesystem::path content = dir->Path() / "content";
    CopyContent(content);
    const std::filesystem::path table = content / "tables" / "StagesTable.json";
    WriteText(table, ReadText(table) + "\n");
    const GameRun run = Replay(file, "--content '" + content.string() + "'");
    EXPECT_NE(run.output.find("is not the recording's (content hash"), std::string::npos)
        << run.output;
    EXPECT_LT(run.output.find("is not the recording's"), run.output.find("ran "));
    EXPECT_EQ(run.code, 0) << run.output;
}

// A second run starts from the first one's profile (the terms accepted, so no dialogue): its
// replay starts from the recorded profile too, in a directory of its own, and leaves the
// player's saves alone. Every run keeps its replay and the one before.
TEST(Replays, StartFromTheRecordedSavesAndNeverTouchThePlayersOwn) {
    ScratchDir dir;
    const std::string data = dir / "data";
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(RunGame("--headless --new-run --seconds 2 --data-dir '" + data + "'").code, 0);
    for (const char* name : {"Run.replay", "Run.replay.1"}) {
        const engine::ReplayReading read = engine::ReadReplayFile(dir.Path() / "data" / name);
        EXPECT_TRUE(read.replay) << name << ": " << read.error;
    }
    const std::string profile = ReadText(dir.Path() / "data" / "Player.save");
    ASSERT_NE(profile.find("\"TermsAndConditions\":true"), std::string::npos) << profile;
    const std::string file = dir / "second.replay";
    const GameRun recorded = Record(
        dir, file,
        "--new-run --autoplay --seed 8 --seconds 12 --summary '" + dir / "summary.json" + "'");
    const std::string hash = FinalHash(recorded.output);
    ASSERT_EQ(hash.size(), 16u) << recorded.output;
    const engine::ReplayReading read = engine::ReadReplayFile(file);
    ASSERT_TRUE(read.replay) << read.error;
    // Where the summary went is no part of the run: the replay may write its own.
    EXPECT_EQ(read.replay->header.arguments,
              (std::vector<std::string>{"--seed", "8", "--new-run", "--autoplay"}));
    ASSERT_EQ(read.replay->header.saves.size(), 1u);
    EXPECT_EQ(read.replay->header.saves[0].name, "Player.save");
    EXPECT_EQ(read.replay->header.saves[0].text, profile);

    const std::string before = ReadText(dir.Path() / "data" / "Player.save");
    const GameRun replayed =
        Replay(file, "--frame-rate 144 --summary '" + dir / "replayed.json" + "'");
    EXPECT_EQ(replayed.code, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("ended with the recorded final hash " + hash), std::string::npos)
        << replayed.output;
    EXPECT_EQ(ReadText(dir.Path() / "data" / "Player.save"), before);
    EXPECT_FALSE(ReadText(dir.Path() / "replayed.json").empty());
}

}  // namespace
}  // namespace game::test
