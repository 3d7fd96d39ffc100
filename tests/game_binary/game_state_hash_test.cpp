#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the game headless for some seconds (three unless told) in a data directory of its own and
// returns the state hash it prints at exit (empty when it printed none).
std::string RunGame(const std::string& flags, int seconds = 3) {
    std::string dir = (fs::temp_directory_path() / "vg_hash_XXXXXX").string();
    if (!::mkdtemp(dir.data())) return {};
    const std::string command = std::string("'") + VG_GAME_BINARY + "' --headless --seconds " +
                                std::to_string(seconds) + " " +
                                "--state-hash --log-level error --content '" + VG_SOURCE_DIR +
                                "/content' --data-dir '" + dir + "' " + flags;
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> line{};
        while (std::fgets(line.data(), line.size(), pipe)) out += line.data();
        EXPECT_EQ(::pclose(pipe), 0) << command << "\n" << out;
    }
    fs::remove_all(dir);
    const std::string marker = "state hash ";
    const size_t at = out.find(marker);
    return at == std::string::npos ? std::string() : out.substr(at + marker.size(), 16);
}

// The boot holds the simulation's clock while it loads, so the start up to the first window that
// pauses the game hashes alike at other frame rates too.
TEST(GameStateHash, OneSeedHashesAlikeTwiceAndAtAnyFrameRateAnotherSeedDoesNot) {
    const std::string first = RunGame("--seed 42");
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(RunGame("--seed 42"), first);
    EXPECT_EQ(RunGame("--seed 42 --frame-rate 144"), first);
    EXPECT_NE(RunGame("--seed 43"), first);
}

// The combat arena opens on its own, at once: its fight runs alike at any frame rate.
TEST(GameStateHash, TheArenaFightHashesAlikeAtAnyFrameRate) {
    const std::string at60 = RunGame("--seed 42 --scene S_Arena");
    ASSERT_EQ(at60.size(), 16u);
    EXPECT_EQ(RunGame("--seed 42 --scene S_Arena --frame-rate 30"), at60);
    EXPECT_EQ(RunGame("--seed 42 --scene S_Arena --frame-rate 144"), at60);
    EXPECT_NE(RunGame("--seed 43 --scene S_Arena"), at60);
}

// The showcase's test mover runs its circle and its lagging part follows on fixed steps, while
// the clips and the interface go by frames: the hash sees only the first.
TEST(GameStateHash, TheShowcaseHashesAlikeTwiceAndAtAnyFrameRate) {
    const std::string at60 = RunGame("--scene S_Showcase", 5);
    ASSERT_EQ(at60.size(), 16u);
    EXPECT_EQ(RunGame("--scene S_Showcase", 5), at60);
    EXPECT_EQ(RunGame("--scene S_Showcase --frame-rate 30", 5), at60);
    EXPECT_EQ(RunGame("--scene S_Showcase --frame-rate 144", 5), at60);
    EXPECT_NE(RunGame("--scene S_Showcase", 4), at60);
}

}  // namespace
