/*
 * Starts the game on damaged or unwritable saves and in prepared home and data directories, then
 * checks what it prints and which files remain. Each test sets up a ScratchDir first, runs the
 * game through RunGame and only then reads the directory. Entries reduces a directory to a sorted
 * list of names, so the tests can compare it with an exact expected list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/game_binary/game_process.h"

namespace game::test {
namespace fs = std::filesystem;
namespace {

// The profile's files and the log; what analytics and the device keep beside them is theirs.
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // The prefixes also let through numbered copies such as Player.save.corrupt.1 and
        // game.log.1.
        std::string name = entry.path().filename().string();
        if (name.starts_with("Player.save") || name.starts_with("game.log") || name == "data")
            names.push_back(std::move(name));
    }
    // Directory iteration has no fixed order. Sorting is by byte, which puts capitals first:
    // expected lists must name Player.save before game.log.
    std::sort(names.begin(), names.end());
    return names;
}

// The game starts, plays and quits after every damaged save, and never writes over one it
// could not read.
TEST(DamagedSaves, TheGameStartsAfterEachAndKeepsWhatItCannotRead) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& data)> damage;
        std::string message;             // part of what the game prints
        std::vector<std::string> files;  // the data folder afterwards
    };
    // The brackets balance, so depth is the only thing wrong with this value.
    const std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');
    // An unreadable save is kept under a numbered name, and a Player.save stands in its place
    // after the run.
    const std::vector<std::string> keptAside = {"Player.save", "Player.save.corrupt.1", "game.log"};
    const Case cases[] = {
        {"nested 100,000 deep, more keys after",
         [&](const fs::path& data) {
             // The outer object is level 1 and its first seven characters are {"Old": so the
             // bracket in column 8 opens level 2. Level 257, the first one too deep, opens in
             // column 263.
             WriteText(data / "Player.save", R"({"Old":)" + tooDeep + R"(,"Essence":5})");
         },
         "Player.save is unreadable (nested deeper than 256 levels at line 1, column 263)",
         keptAside},
        {"a number beyond a double",
         [](const fs::path& data) {
             // The JSON itself is well formed, so only the field is reported and no copy is set
             // aside.
             WriteText(data / "Player.save", R"({"Essence":5,"TotalTime":1e400})");
         },
         "object 'Profile': field 'TotalTime': number out of range",
         {"Player.save", "game.log"}},
        {"a 200 MB language code",
         [](const fs::path& data) {
             // 200 << 20 is 209715200 bytes; the 25 characters before the value and the 2 after it
             // give the 209715227 in the message. The limit of 16777216 is 16 << 20.
             WriteText(data / "Player.save",
                       R"({"Essence":5,"Language":")" + std::string(200 << 20, 'x') + "\"}");
         },
         "Player.save is unreadable (is 209715227 bytes, more than the 16777216 it may have)",
         keptAside},
        {"a second corruption",
         [](const fs::path& data) {
             // The first number is already taken, so the new copy must get 2 rather than replace
             // the earlier one.
             WriteText(data / "Player.save.corrupt.1", "the first rescued copy");
             WriteText(data / "Player.save", "{\"Essence\":");
         },
         "kept as Player.save.corrupt.2",
         {"Player.save", "Player.save.corrupt.1", "Player.save.corrupt.2", "game.log"}},
        {"a folder in its place",
         [](const fs::path& data) { fs::create_directory(data / "Player.save"); },
         "Player.save is not a regular file: it is left as it is, and this run is not saved",
         {"Player.save", "game.log"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir data;
        c.damage(data.Path());
        const GameRun run =
            RunGame("--headless --new-run --seconds 2 --data-dir '" + data.Path().string() + "'");
        EXPECT_EQ(run.code, 0) << run.output.substr(0, 4000);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output.substr(0, 4000);
        // The brackets alone are 200,000 characters and the language code is 200 MB, so neither
        // fits within this bound.
        EXPECT_LT(run.output.size(), 20000u) << "no value is written out whole";
        EXPECT_EQ(Entries(data.Path()), c.files);
    }
}

// A file-size limit once killed the game at its first save, with no word.
TEST(DamagedSaves, ASaveBeyondTheFileSizeLimitFailsWithItsErrorAndKeepsTheOldFile) {
    ScratchDir data;
    const std::string old = R"({"Essence":7,"TermsAndConditions":false})";
    // Written by the test itself, before the limit: ulimit acts in the child shell and what it
    // starts, not here.
    WriteText(data / "Player.save", old);
    // No new byte may go to any file; --new-run accepts the terms, which saves at once.
    const GameRun run =
        RunGame("--headless --new-run --seconds 2 --data-dir '" + data.Path().string() + "'",
                "ulimit -f 0;");
    // Writing past the limit raises SIGXFSZ, which ends a process by default. Code 0 shows that
    // the game lived on and got the error from the write instead.
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("cannot save " + data / "Player.save" + ": File too large"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(ReadText(data / "Player.save"), old);
}

// Nothing of the player's home is touched by a headless run: no sound server is asked for.
TEST(HeadlessRun, OpensNoSoundBackend) {
    // The scratch directory stands in for the home, with the data directory inside it.
    ScratchDir home;
    const std::string data = home / "data";
    // ALSOFT_DRIVERS can choose OpenAL Soft's backend, so it is unset to keep the test environment
    // from deciding the result.
    const GameRun run = RunGame("--headless --seconds 1 --data-dir '" + data + "'",
                                "env -u ALSOFT_DRIVERS HOME='" + home.Path().string() +
                                    "' XDG_CONFIG_HOME= XDG_RUNTIME_DIR='" + (home / "run") + "'");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("audio mixed 1.00 s"), std::string::npos) << run.output;
    EXPECT_EQ(Entries(home.Path()), std::vector<std::string>{"data"});
}

// The two seeds mark which run wrote which log: the second run must move the first log to
// game.log.1 before it starts its own.
TEST(HeadlessRun, TheLogOfThePreviousRunIsKept) {
    ScratchDir data;
    const std::string arguments =
        "--headless --frames 2 --log-level info --data-dir '" + data.Path().string() + "' --seed ";
    ASSERT_EQ(RunGame(arguments + "11").code, 0);
    ASSERT_EQ(RunGame(arguments + "12").code, 0);
    EXPECT_NE(ReadText(data / "game.log.1").find("seed 11"), std::string::npos);
    EXPECT_NE(ReadText(data / "game.log").find("seed 12"), std::string::npos);
}

}  // namespace
}  // namespace game::test
