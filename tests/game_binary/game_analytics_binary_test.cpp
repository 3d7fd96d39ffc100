/*
 * Plays the game twice in one data directory and checks the analytics records it leaves there.
 * Play runs the game and returns its output, Installs counts install records in the .jsonl files,
 * and Read loads a whole file. The order matters: the second run must find the files of the first,
 * because the test is that the install is not recorded again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the built-in player for a few seconds in the data directory; stdout and stderr together.
std::string Play(const fs::path& dir) {
    // The paths are in single quotes for the shell, and 2>&1 puts standard error into the pipe as
    // well.
    const std::string command = std::string("'") + VG_GAME_BINARY +
                                "' --headless --new-run --autoplay --seed 1 --frames 240 "
                                "--log-level info --content '" +
                                VG_SOURCE_DIR + "/content' --data-dir '" + dir.string() + "' 2>&1";
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> chunk{};
        while (std::fgets(chunk.data(), chunk.size(), pipe)) out += chunk.data();
        // Stopped by --frames before its end: the built-in player's run gives no verdict.
        const int status = ::pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status << "\n" << out;
    }
    return out;
}

// "Install" records, per backend.
int Installs(const fs::path& dir, const std::string& backend) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".jsonl") continue;
        std::istringstream lines(Read(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            // With exceptions turned off, a line that is not JSON gives a discarded value, which
            // is skipped below instead of ending the test.
            const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
            if (record.is_discarded() || record["backend"] != backend) continue;
            // The comparison adds 1 or 0. Either name counts as an install, whichever backend is
            // asked for.
            count += record["name"] == "Install" || record["name"] == "placeholder-install";
        }
    }
    return count;
}

TEST(GameAnalyticsBinary, ARunRecordsItsInstallOnceAndPrintsNoUserIdAnywhere) {
    // Not const, because mkdtemp writes the directory's real name over the six X characters in
    // place.
    std::string dir = (fs::temp_directory_path() / "vg_analytics_XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(dir.data()));
    const std::string first = Play(dir);
    EXPECT_EQ(Installs(dir, "events"), 1);
    EXPECT_EQ(Installs(dir, "attribution"), 1);
    const std::string all = [&] {
        std::string text;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".jsonl") text += Read(entry.path());
        return text;
    }();
    // A match on raw text: it depends on these two keys being adjacent, in this order and without
    // spaces.
    EXPECT_NE(all.find(R"("backend":"crash","op":"set_custom_key")"), std::string::npos);

    const nlohmann::json prefs = nlohmann::json::parse(Read(fs::path(dir) / "Preferences.json"));
    // A missing key gives an empty id, which the length check then stops before any search for it.
    const std::string user = prefs.value("DEVICE_UNIQUE_ID", "");
    ASSERT_EQ(user.size(), 36u);
    // The id is known only after the run that stored it, so the output of that run is searched
    // afterwards.
    EXPECT_EQ(first.find(user), std::string::npos);
    EXPECT_EQ(Read(fs::path(dir) / "game.log").find(user), std::string::npos);

    // The counts cover both runs, so they stay at 1 only if this one adds no install record.
    const std::string second = Play(dir);
    EXPECT_EQ(Installs(dir, "events"), 1);
    EXPECT_EQ(Installs(dir, "attribution"), 1);
    EXPECT_EQ(second.find(user), std::string::npos);
    EXPECT_EQ(Read(fs::path(dir) / "game.log").find(user), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
