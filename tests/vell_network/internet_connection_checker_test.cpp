/*
 * Checks how the answer to one request becomes a connection status, a log line and a bool told to
 * subscribers. The fixture points the checker's static ping address at a loopback server and
 * collects each told value in order. Except in the test of a check before Init, Init comes first,
 * then CheckInternet, and then frames have to be stepped before the answer is seen.
 */
#include "vell/network/internet_connection_checker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vell_network/network_test_support.h"
#include "tests/vell_tools/test_support.h"

namespace {

using loopback::LoopbackServer;
using loopback::Reply;
using Checker = vell::InternetConnectionChecker;
using Status = Checker::Status;

class InternetConnectionCheckerTest : public ::testing::Test {
protected:
    // The ping address depends on the server, which already exists here because members are built
    // before SetUp runs.
    void SetUp() override {
        Checker::SetPingAddress(server.Url("/"));
        Checker::OnConnectionCheckedEvent().Add(
            vell::Delegate<bool>(this, [this](bool connected) { answers.push_back(connected); }));
    }

    // Steps frames until no request is in flight. If the check sent nothing, the loop ends at
    // once.
    void RunCheck() {
        Checker::CheckInternet();
        while (client.Pending() > 0) vell::test::StepFrame(world, client);
    }

    LoopbackServer server{loopback::Tls::Trusted};
    engine::World world;
    // Has to come after the world in this list, because members are built in order and this is the
    // world's own client.
    engine::HttpClient& client = vell::test::LoopbackClient();
    std::vector<bool> answers;
};

// A check before Init logs one error and leaves the status Unknown; no request is sent and no
// subscriber is told.
TEST_F(InternetConnectionCheckerTest, BeforeInitNothingIsAsked) {
    vell::test::LogCapture log;
    Checker::CheckInternet();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].severity, engine::Severity::Error);
    EXPECT_EQ(log.Lines()[0].text, "[InternetConnectionChecker] Not initialized!");
    EXPECT_EQ(Checker::ConnectionStatus(), Status::Unknown);
    EXPECT_EQ(client.SentCount(), 0u);
    EXPECT_TRUE(answers.empty());
}

TEST_F(InternetConnectionCheckerTest, TwoChecksInFlightAskOnceAndTellOnce) {
    vell::test::LogCapture log;
    Checker::Init(5);
    Checker::CheckInternet();
    EXPECT_EQ(Checker::ConnectionStatus(), Status::Pending);
    // Made while the first check is still Pending, so it sends nothing of its own and the single
    // answer serves both calls.
    Checker::CheckInternet();
    EXPECT_EQ(client.SentCount(), 1u);
    vell::test::StepFrame(world, client);
    EXPECT_EQ(Checker::ConnectionStatus(), Status::Connected);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(log.Texts().back(), "[InternetConnectionChecker] Connected");
    // A few more frames give a second request or a second telling the chance to show up.
    world.StepFrames(5);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(answers.size(), 1u);

    // A later check passes through Pending again and tells the same subscribers.
    server.Script({Reply::Status(404)});
    Checker::CheckInternet();
    EXPECT_EQ(Checker::ConnectionStatus(), Status::Pending);
    vell::test::StepFrame(world, client);
    EXPECT_EQ(Checker::ConnectionStatus(), Status::Disconnected);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

// A reply alone is not enough: a 404 counts as disconnected although the server was reached. These
// results are logged as Info, not as errors.
TEST_F(InternetConnectionCheckerTest, FailuresOfEveryKindAreDisconnected) {
    struct Case {
        const char* name;
        Reply reply;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"404", Reply::Status(404, "gone"), "Disconnected, error: HTTP status 404"},
        {"503", Reply::Status(503), "Disconnected, error: HTTP status 503"},
        {"closed", Reply::Close(), "Disconnected, error: "},
    };
    Checker::Init(5);
    for (const Case& c : cases) {
        vell::test::LogCapture log;
        server.Script({c.reply});
        answers.clear();
        RunCheck();
        EXPECT_EQ(Checker::ConnectionStatus(), Status::Disconnected) << c.name;
        EXPECT_EQ(answers, std::vector<bool>{false}) << c.name;
        ASSERT_FALSE(log.Lines().empty()) << c.name;
        EXPECT_EQ(log.Lines().back().severity, engine::Severity::Info) << c.name;
        // Only the start of the line is compared, so the reason given for a closed connection is
        // left open.
        EXPECT_EQ(log.Lines().back().text.rfind("[InternetConnectionChecker] " + c.logged, 0), 0u)
            << log.Lines().back().text;
    }
}

// Init with 0 falls back on the client's default limit, cut here to 0.2 seconds so that the held
// reply times out quickly.
TEST_F(InternetConnectionCheckerTest, ALimitOfZeroTakesTheDefaultSoAStalledRequestEnds) {
    // Starts from the client's present settings, so the test authority and the loopback-only rule
    // stay in force.
    engine::HttpClient::Settings settings = client.GetSettings();
    settings.defaultTimeoutSeconds = 0.2;
    client.SetSettings(settings);
    Reply stalled;
    stalled.held = true;
    server.Script({stalled});
    Checker::Init(0);
    RunCheck();
    EXPECT_EQ(Checker::ConnectionStatus(), Status::Disconnected);
    server.ReleaseHeld();
    // Not stuck in process: the next check runs.
    RunCheck();
    EXPECT_EQ(Checker::ConnectionStatus(), Status::Connected);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

}  // namespace
