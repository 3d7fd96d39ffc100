#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game_binary/game_process.h"

namespace game::test {
namespace {

// --resume goes on with an offered run by a tap on continue; with none on offer it says why and
// exits with 2 instead of waiting in a menu nobody answers.
TEST(ResumeFlag, WithoutARunOnOfferItSaysWhyAndExitsWithTwo) {
    struct Case {
        const char* profile;  // null: no file
        const char* session;
        int code;
        std::string message;
        bool sessionLeft;
    };
    const char* accepted = R"({"TermsAndConditions":true})";
    const Case cases[] = {
        {accepted, nullptr, 2,
         "--resume: no interrupted run to go on with: there is no interrupted run", false},
        {nullptr, R"({"StageIndex":1})", 2,
         "--resume: no interrupted run to go on with: the terms are yet to be accepted", true},
        {accepted, R"({"StageIndex":1,"Restored":1})", 2,
         "--resume: no interrupted run to go on with: the interrupted run was dropped", false},
        {accepted, "{\"StageIndex\":1", 2,
         "--resume: no interrupted run to go on with: Session.save is unreadable (", false},
        {accepted, R"({"StageIndex":999})", 2,
         "--resume: the interrupted run cannot go on: its stage 999 cannot be loaded", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile ? c.profile : "no profile") + " " +
                     (c.session ? c.session : "no run"));
        ScratchDir data;
        if (c.profile) WriteText(data / "Player.save", c.profile);
        if (c.session) WriteText(data / "Session.save", c.session);
        const GameRun run =
            RunGame("--headless --resume --seconds 30 --data-dir '" + data.Path().string() + "'");
        EXPECT_EQ(run.code, c.code) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(std::filesystem::exists(data / "Session.save"), c.sessionLeft);
    }
}

TEST(ResumeFlag, ItCannotGoWithANewRun) {
    ScratchDir data;
    const GameRun run =
        RunGame("--headless --resume --new-run --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_NE(run.output.find("--new-run excludes --resume"), std::string::npos) << run.output;
}

// --new-run facing the offer turns it down by a tap on cancel, then plays a new run from the
// first stage; the old file stays until the new run's first checkpoint.
TEST(ResumeFlag, ANewRunTurnsTheOfferDown) {
    ScratchDir data;
    WriteText(data / "Player.save", R"({"TermsAndConditions":true})");
    WriteText(data / "Session.save", R"({"StageIndex":2})");
    const GameRun run = RunGame(
        "--headless --new-run --autoplay --seconds 5 --log-level info "
        "--data-dir '" +
        data.Path().string() + "'");
    EXPECT_EQ(run.code, 3) << run.output;
    EXPECT_NE(run.output.find("[Game] The interrupted run is turned down"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("[Game] --new-run: play pressed"), std::string::npos);
    EXPECT_NE(run.output.find("autoplay: stage S_Forest1 loaded | stage 0"), std::string::npos);
    EXPECT_EQ(run.output.find("autoplay: resumed"), std::string::npos);
}

}  // namespace
}  // namespace game::test
