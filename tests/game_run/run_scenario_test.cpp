#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/platform/test_support.h"

namespace {

struct Played {
    std::string output;
    int code = -1;
};

// The game itself, headless, played by its built-in player from the hub to the end.
Played Play(int seed, const std::filesystem::path& data, int frameRate = 60) {
    const std::string command = std::string(VG_GAME) + " --headless --new-run --autoplay --seed " +
                                std::to_string(seed) + " --frame-rate " +
                                std::to_string(frameRate) +
                                " --state-hash --seconds 900 --data-dir " + data.string() + " 2>&1";
    Played played;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return played;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) played.output += buffer.data();
    const int status = pclose(pipe);
    played.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return played;
}

std::string HashOf(const std::string& output) {
    const auto at = output.find("state hash ");
    return at == std::string::npos ? "" : output.substr(at + 11, 16);
}

std::string SummaryOf(const std::string& output) {
    const auto at = output.find("autoplay summary: ");
    return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
}

// The same seed replays the same run, to the summary and the hash, at any frame rate: the run
// lives on the fixed steps, whatever frames carry them.
TEST(RunScenario, TheBuiltInPlayerWalksTheStagesInOrderToTheEndAndReplaysAlikeAtAnyFrameRate) {
    engine::test::TempDir first, second, third;
    const Played a = Play(3, first.path());
    const size_t hub = a.output.find("stage S_Forest1 loaded");
    const size_t passage = a.output.find("stage S_Forest2 loaded");
    const size_t waves = a.output.find("stage S_Forest3 loaded");
    const size_t boss = a.output.find("stage S_Forest4 loaded");
    ASSERT_NE(hub, std::string::npos) << a.output;
    ASSERT_NE(boss, std::string::npos) << a.output;
    EXPECT_LT(hub, passage);
    EXPECT_LT(passage, waves);
    EXPECT_LT(waves, boss);
    EXPECT_NE(a.output.find("boss fight"), std::string::npos);
    // The skill and the weapon swap are pressed on the HUD's buttons.
    EXPECT_EQ(a.output.find("skill presses 0,"), std::string::npos) << SummaryOf(a.output);
    if (a.code == 0)
        EXPECT_NE(a.output.find("victory | stages advanced 12, completed 11 of 11"),
                  std::string::npos)
            << a.output;
    else
        EXPECT_NE(a.output.find("autoplay summary: defeat"), std::string::npos) << a.output;

    EXPECT_FALSE(HashOf(a.output).empty());
    for (const auto& [rate, data] : {std::pair{30, &second}, std::pair{144, &third}}) {
        SCOPED_TRACE(rate);
        const Played b = Play(3, data->path(), rate);
        EXPECT_EQ(a.code, b.code);
        EXPECT_EQ(SummaryOf(a.output), SummaryOf(b.output));
        EXPECT_EQ(HashOf(a.output), HashOf(b.output));
    }
}

}  // namespace
