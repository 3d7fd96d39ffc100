/*
 * Starts the built game as a child process and checks its exit code, its printed text and the
 * files it leaves. RunCases drives the table-like tests, while the others call RunGame themselves
 * to inspect the summary, the profile or the session logs afterwards. WriteShortRuns and Replace
 * edit copies of the source tree's content inside a ScratchDir, which must outlive the runs that
 * read it. The expected codes include 0 for a victory, 1 for a defeat or a failed content check, 2
 * for refused arguments, 3 for an autoplay run cut short and 4 for content that fails to load.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/game_binary/game_process.h"

namespace game::test {
namespace {

// One row of a table of runs. The arguments reach the shell as written, so a row does its own
// quoting: --frames '' hands the game an empty argument, not a missing one.
struct Case {
    std::string arguments;
    int code;
    std::string message;  // part of what the game prints, or empty
};

// Uses EXPECT rather than ASSERT, so one failing row does not hide the rows after it; the trace
// names the row by its arguments.
void RunCases(const std::vector<Case>& cases, const std::string& prefix = "") {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Declared inside the loop so that each row starts without a profile; a save left by one
        // row could change what the next one does.
        ScratchDir data;
        const GameRun run =
            RunGame("--headless --data-dir '" + data.Path().string() + "' " + c.arguments, prefix);
        EXPECT_EQ(run.code, c.code) << run.output;
        // An empty message is found at position 0 of any output, so such a row checks the exit
        // code alone.
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// Each of these once ran forever, wrapped round or reported success for nothing.
TEST(CommandLine, EachBadValueIsRefusedWithItsFlagAndExitCodeTwo) {
    // The rows sit at the edges of each range. 18446744073709551616 is 2^64, one more than an
    // unsigned 64-bit seed can hold, and 1e400 is beyond the largest double, about 1.8e308. 1e308
    // still fits a double, so it is refused only against the length of the run: 100 frames at 60 a
    // second end at 1.67 s. Without --screenshot, the missing flag is reported before the bad
    // time.
    RunCases({
        {"--frames -1", 2, "--frames: expected a whole number of frames, 1 or more, not '-1'"},
        {"--frames ''", 2, "--frames: expected a whole number of frames, 1 or more, not ''"},
        {"--frames 0", 2, "--frames: expected"},
        {"--frames 2.5", 2, "--frames: expected"},
        {"--seconds nan", 2, "--seconds: expected a number of seconds above 0, not 'nan'"},
        {"--seconds ''", 2, "--seconds: expected a number of seconds above 0, not ''"},
        {"--seconds -1", 2, "--seconds: expected a number of seconds above 0, not '-1'"},
        {"--seconds 1e400", 2, "--seconds: expected"},
        {"--seed -1", 2, "--seed: expected a whole number from 0 to 18446744073709551615"},
        {"--seed 18446744073709551616", 2, "--seed: expected"},
        {"--seed 1e23", 2, "--seed: expected"},
        {"--screenshot-at nan", 2, "--screenshot-at requires --screenshot"},
        {"--screenshot shot.png --screenshot-at nan", 2,
         "--screenshot-at: expected a number of seconds, 0 or more, not 'nan'"},
        {"--screenshot shot.png --screenshot-at 1e308 --frames 100", 2,
         "--screenshot-at 1e308 s is after the run ends, at 1.67 s"},
        {"--frames 10 --seconds 1", 2, "--frames excludes --seconds"},
        {"--frame-rate 0", 2, "--frame-rate"},
        {"--log-level loud", 2, "--log-level"},
        {"--no-such-flag", 2, "--no-such-flag"},
        {"--content /nonexistent/content", 2, "--content: no directory '/nonexistent/content'"},
        {"--scene S_Nowhere --frames 5", 2, "--scene: there is no scene named 'S_Nowhere'"},
        {"--autoplay --new-run --difficulty Impossible --seconds 5", 2,
         "--difficulty: there is no difficulty 'Impossible'"},
        {"--practice S_Nowhere --seconds 5", 2, "--practice: there is no scene named 'S_Nowhere'"},
        {"--autoplay --new-run --character Nobody --seconds 5", 2,
         "--character: there is no playable character 'Nobody' (there are: Hero, Ranger, "
         "Vanguard)"},
        {"--help", 0, "Exit codes:"},
    });
}

// Content whose run ends on its own within seconds: the hub, then a passage to walk through, or
// a boss fight for a hero who falls at the first hit.
void WriteShortRuns(const ScratchDir& dir) {
    // The win and lose copies are separate trees, so the weakened hero of the second cannot affect
    // the first.
    CopyContent(dir / "win");
    // Two stages are the whole run: the hub at index 0 and one more at index 1. The summary test
    // relies on exactly this count and order.
    WriteText(dir / "win/tables/StagesTable.json", R"({"type": "StagesTable", "_unique": true,
        "Stages": [{"SceneName": "S_Forest1", "AudioPreset": "Forest1",
                    "DisplayName": "@STAGE_FOREST_HUB", "DisplayIndex": 0},
                   {"SceneName": "S_Forest2", "AudioPreset": "Forest2",
                    "DisplayName": "@STAGE_FOREST_1", "DisplayIndex": 1}]})");
    CopyContent(dir / "lose");
    WriteText(dir / "lose/tables/StagesTable.json", R"({"type": "StagesTable", "_unique": true,
        "Stages": [{"SceneName": "S_Forest1", "AudioPreset": "Forest1",
                    "DisplayName": "@STAGE_FOREST_HUB", "DisplayIndex": 0},
                   {"SceneName": "S_Forest4", "AudioPreset": "Forest4",
                    "DisplayName": "@STAGE_FOREST_BOSS", "DisplayIndex": 1}]})");
    // The template is edited as text, so each pattern must match the shipped file to the
    // character, spacing included. A change to the hero's health or shield there has to be
    // repeated here.
    std::string hero = ReadText(dir / "lose/templates/Characters/Hero.json");
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"\"_maxHealth\": 120", "\"_maxHealth\": 1"},
          {"\"_maxShield\": 60", "\"_maxShield\": 0"},
          {"\"OneShotProtection\": true", "\"OneShotProtection\": false"}}) {
        // A pattern that is not found stops the edit with a fatal failure; otherwise the hero
        // would keep his strength and the defeat expected later would fail for no visible reason.
        // ASSERT macros need a function that returns void, as this one does.
        const size_t at = hero.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        hero.replace(at, from.size(), to);
    }
    WriteText(dir / "lose/templates/Characters/Hero.json", hero);
}

// Covers runs that start, and those that content stops from starting. The same broken template
// gives 4 when the game is run and 1 when it is only validated, so a script can tell the two
// apart.
TEST(CommandLine, TheExitCodeSaysHowTheRunEnded) {
    ScratchDir content;
    WriteShortRuns(content);
    CopyContent(content / "broken");
    // Well-formed JSON with an unknown component type, so the failure comes from the meaning of
    // the content and not from its syntax.
    WriteText(content / "broken/templates/Broken.json", R"({"components": [{"type": "NoSuch"}]})");
    CopyContent(content / "broken_stage");
    // The JSON breaks off inside the array, so this scene cannot be parsed.
    WriteText(content / "broken_stage/scenes/S_Forest1.json", R"({"objects": [)");
    // The 300 seconds are an upper bound: a run that has not ended by then would give 3 instead of
    // 0 or 1. The string ends in a space because the content path is appended to it.
    const std::string autoplay = "--autoplay --new-run --seconds 300 --content ";
    // A run without autoplay has no verdict and gives 0 once its frames are done. At 60 frames a
    // second, --seconds 0.1 makes 6 frames.
    RunCases({
        {"--frames 3", 0, "ran 3 frames"},
        {"--seed 18446744073709551615 --seconds 0.1", 0, "ran 6 frames"},
        {autoplay + content / "win", 0, "autoplay summary: victory"},
        {autoplay + content / "lose", 1, "autoplay summary: defeat"},
        {"--autoplay --new-run --frames 30", 3, "stopped before the run's end"},
        {"--autoplay --new-run --seconds 1", 3, "stopped before the run's end"},
        {"--frames 3 --content " + content / "broken", 4,
         "templates/Broken.json: object 'Broken': field 'components[0]': unknown component type"},
        {"--validate-content --content " + content / "broken", 1, "1 problem(s)"},
        {autoplay + content / "broken_stage", 4,
         "The run stops: scenes/S_Forest1.json failed to load"},
    });
}

// A tool reads the run from the summary file alone: how it ended, where, and the state it ended
// in, the same hash --state-hash prints.
TEST(CommandLine, TheSummaryFileSaysHowTheRunEnded) {
    ScratchDir content;
    WriteShortRuns(content);
    // Only the first element spells out its type; the list takes it from there and the second
    // converts to it.
    for (const auto& [kind, code, stages] :
         {std::tuple<std::string, int, size_t>{"win", 0, 2}, {"lose", 1, 2}}) {
        SCOPED_TRACE(kind);
        ScratchDir data;
        const std::string summary = data / "summary.json";
        // The character is passed in lower case on purpose of the later check: the summary must
        // hold the name as the content spells it, Hero.
        const GameRun run = RunGame("--headless --data-dir '" + data.Path().string() +
                                    "' --autoplay --new-run --seconds 300 --character hero "
                                    "--state-hash --seed 7 --summary '" +
                                    summary + "' --content " + content / kind);
        // Fatal, because after a wrong ending the summary may not be there to parse.
        ASSERT_EQ(run.code, code) << run.output;
        const nlohmann::json json = nlohmann::json::parse(ReadText(summary));
        EXPECT_EQ(json["result"], code == 0 ? "victory" : "defeat");
        EXPECT_EQ(json["seed"], 7);
        EXPECT_EQ(json["character"], "Hero");
        EXPECT_EQ(json["difficulty"], "Difficulty1Normal");
        // Fatal, because the checks below index stages[1], and reading past the end of a const
        // JSON array is undefined.
        ASSERT_EQ(json["stages"].size(), stages) << json.dump();
        // Counted from 0, so 1 is the second and last stage in both kinds of content.
        EXPECT_EQ(json["stage_reached"], 1);
        EXPECT_GT(json["stages"][1]["time"].get<double>(), 0);
        // Compares two truths: a cause is given exactly when the run was lost, and is empty after
        // a victory.
        EXPECT_EQ(json["cause_of_defeat"] != "", code == 1) << json.dump();
        if (code == 1) {
            EXPECT_GT(json["stages"][1]["damage_taken"].get<double>(), 0);
        }
        EXPECT_NE(run.output.find("state hash " + json["state_hash"].get<std::string>()),
                  std::string::npos)
            << run.output << json.dump();
    }
}

// Twice from an empty data directory: the menu's guide walked by taps, a short run won, and back
// to the menu through the run's results; the profile counts the hero's kills as the summary does,
// and each run leaves its own session log of three fields a line. A locked difficulty is refused
// before any run.
TEST(CommandLine, ToMenuPlaysAndComesBackLeavingTheProfileAndASessionLogPerRun) {
    ScratchDir content;
    WriteShortRuns(content);
    ScratchDir data;
    // Both sessions use this one command and one data directory, so the second starts from the
    // profile the first one saved.
    const std::string run = "--headless --data-dir '" + data.Path().string() +
                            "' --new-run --autoplay --to-menu --seconds 300 --seed 1 --content " +
                            content / "win";
    for (int session = 1; session <= 2; ++session) {
        SCOPED_TRACE(session);
        const GameRun game = RunGame(run);
        ASSERT_EQ(game.code, 0) << game.output;
        EXPECT_NE(game.output.find("run state hash "), std::string::npos);
        // Through the end's sequence and the final results, read off the screen.
        EXPECT_NE(game.output.find("autoplay statistics: time 00:0"), std::string::npos)
            << game.output;
        // Compares positions in the output, so the statistics must be printed before the return to
        // the menu. A missing second text gives npos, the largest value, and would pass here; the
        // next check rules that out.
        EXPECT_LT(game.output.find("autoplay statistics"),
                  game.output.find("autoplay: back in the menu"));
        EXPECT_NE(game.output.find("autoplay: back in the menu"), std::string::npos);
        const nlohmann::json profile = nlohmann::json::parse(ReadText(data / "Player.save"));
        EXPECT_EQ(profile["TotalSessions"], session);
        const std::string log = ReadText(data / ("Session" + std::to_string(session) + ".log"));
        // rfind with position 0 tries only the start of the text, which makes it a prefix test.
        ASSERT_EQ(log.rfind("TIME,DATA,KEY\n", 0), 0u) << log;
        size_t lines = 0;
        // Each pass takes the text up to the next newline and resumes one past it. Text after the
        // last newline is not counted.
        for (size_t at = 0, next; (next = log.find('\n', at)) != std::string::npos; at = next + 1) {
            const std::string line = log.substr(at, next - at);
            // Two commas make three fields, so a comma inside a value would fail here.
            EXPECT_EQ(std::count(line.begin(), line.end(), ','), 2) << line;
            ++lines;
        }
        // The header is counted too, so at least three records must follow it.
        EXPECT_GT(lines, 3u);
        // After the first session the profile's totals cover one run only and can be compared with
        // that run's own summary.
        if (session == 1) {
            bool tutorial = false;
            for (const auto& quest : profile["QuestData"])
                tutorial = tutorial || (quest["Key"] == "@QUEST_TUTORIAL" && quest["Count"] == 1);
            EXPECT_TRUE(tutorial) << profile.dump();
            // The search starts at the summary, so an earlier "kills " in the output is not taken.
            // If the summary is missing, the outer search starts at npos and finds nothing either.
            const size_t kills = game.output.find("kills ", game.output.find("autoplay summary"));
            ASSERT_NE(kills, std::string::npos);
            // Skips the six characters of "kills "; stoi then stops at the first character that is
            // not a digit.
            EXPECT_EQ(profile["TotalKills"], std::stoi(game.output.substr(kills + 6)));
        }
    }
    // RunCases supplies a new data directory, so the quests completed above do not count here.
    RunCases({{"--new-run --autoplay --difficulty hard --content " + content / "win", 2,
               "--difficulty: Hard is locked until these quests are complete: Veteran"}});
}

// Changes the first occurrence only. If the pattern is absent, the test fails and the file stays
// as it was, so an edit cannot be skipped unnoticed.
void Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    text.replace(at, from.size(), to);
    WriteText(file, text);
}

// Content the game cannot run once passed the check, and the game then idled.
TEST(ValidateContent, RefusesValuesOutOfAnySenseAndWhatTheStartNeeds) {
    ScratchDir content;
    CopyContent(content / "c");
    const std::string hero = content / "c/templates/Characters/Hero.json";
    Replace(hero, "\"_maxHealth\": 120", "\"_maxHealth\": -100");
    // Written as 2e9 but reported as 2000000000, so the message shows the number that was read and
    // not its spelling.
    Replace(hero, "\"_maxWeapons\": 2", "\"_maxWeapons\": 2e9");
    // A negative count of revivals would never reach the exactly none that ends a run.
    Replace(content / "c/tables/GameConfigTable.json", "\"EssenceRevivals\": 1",
            "\"EssenceRevivals\": -1");
    WriteText(content / "c/tables/DifficultiesTable.json",
              R"({"type": "DifficultiesTable", "_unique": true, "Difficulties": []})");
    std::filesystem::remove(content / "c/scenes/S_Boot.json");

    const GameRun check = RunGame("--validate-content --content " + content / "c");
    EXPECT_EQ(check.code, 1) << check.output;
    // All five problems must come out of a single check, so the first one found must not end it.
    // Each text names file, object and field where there is one.
    for (const std::string& problem : std::vector<std::string>{
             "templates/Characters/Hero.json: object 'Hero (Character)': field '_maxHealth': "
             "must be above 0, not -100",
             "templates/Characters/Hero.json: object 'Hero (Character)': field "
             "'_maxWeapons': must be between 1 and 8, not 2000000000",
             "tables/DifficultiesTable.json: object 'DifficultiesTable': field 'Difficulties': is "
             "empty, and a run needs one to start",
             "scenes/S_Boot.json: is missing, and the game starts in it",
             "tables/GameConfigTable.json: object 'GameConfigTable': field 'EssenceRevivals': "
             "must be 0 or more, not -1",
             "content " + content / "c" + ": 5 problem(s)"})
        EXPECT_NE(check.output.find(problem), std::string::npos) << problem << "\n" << check.output;

    // The same content is now run instead of checked: the game must stop with code 4, and its
    // count here is four, not five.
    ScratchDir data;
    const GameRun run = RunGame("--headless --seconds 5 --content " + content / "c" +
                                " --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.code, 4) << run.output;
    EXPECT_NE(run.output.find("failed to load: 4 problem(s)"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace game::test
