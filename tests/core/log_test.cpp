/*
 * Checks, by exact text, what the logger writes to its file and the error stream, and how long
 * values are shortened. The Logger tests work on real files in temporary directories named with
 * the process id, so that test processes running side by side stay apart.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Reads in binary so the comparison is byte for byte; a file that cannot be opened gives an empty
// string.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A crashed or killed run's log is what a bug report needs: the next start keeps it.
TEST(Logger, OpeningTheLogKeepsThePreviousRunsAsDotOne) {
    const fs::path dir = fs::temp_directory_path() / ("vg_log_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path log = dir / "game.log";
    // Three runs are one more than the files kept: the third opening moves "second run" to .1,
    // over "first run".
    for (const char* run : {"first run", "second run", "third run"}) {
        ASSERT_TRUE(Logger::OpenFile(log));
        LogError("{}", run);
        Logger::CloseFile();
    }
    EXPECT_EQ(Slurp(log), "error: third run\n");
    EXPECT_EQ(Slurp(dir / "game.log.1"), "error: second run\n");
    fs::remove_all(dir);
}

TEST(Logger, AHugeLineIsCutWithItsLength) {
    const fs::path dir = fs::temp_directory_path() / ("vg_log_cut_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_TRUE(Logger::OpenFile(dir / "game.log"));
    testing::internal::CaptureStderr();
    // "language " takes 9 bytes of the limit, which leaves kMaxLineBytes - 9 for the x's. The
    // length given is 9 + 10,000,000, without the "error: " prefix.
    LogError("language {}", std::string(10'000'000, 'x'));
    const std::string printed = testing::internal::GetCapturedStderr();
    Logger::CloseFile();
    const std::string expected =
        "error: language " + std::string(Logger::kMaxLineBytes - 9, 'x') + "... (10000009 bytes)\n";
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(Slurp(dir / "game.log"), expected);
    fs::remove_all(dir);
}

// The default limit is 200 bytes, and a value of just that length stays whole. In the last case a
// limit of 4 would split the letter in bytes 4 and 5, so 3 bytes remain of 8.
TEST(Excerpt, CutsLongValuesAtACharacterBoundaryAndGivesTheirLength) {
    EXPECT_EQ(Excerpt("short"), "short");
    EXPECT_EQ(Excerpt(std::string(200, 'a')), std::string(200, 'a'));
    EXPECT_EQ(Excerpt(std::string(201, 'a')), std::string(200, 'a') + "... (201 bytes)");
    // The cut falls inside a two-byte letter: the whole letter goes.
    EXPECT_EQ(Excerpt("abc\xc3\xa9"
                      "def",
                      4),
              "abc... (8 bytes)");
}

}  // namespace
