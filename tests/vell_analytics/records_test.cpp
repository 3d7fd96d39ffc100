#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/time/time.h"
#include "tests/vell_analytics/analytics_test_support.h"
#include "tests/vell_network/network_test_support.h"
#include "vell/analytics/records/analytics_records.h"
#include "vell/analytics/records/record_outbox.h"
#include "vell/analytics/records/record_sink.h"

extern char** environ;

namespace {

using loopback::LoopbackServer;
using loopback::Reply;
using vell::AnalyticsRecord;
using vell::RecordSink;

nlohmann::json Parse(const std::string& line) {
    return nlohmann::json::parse(line);
}

std::vector<std::string> AllLines(const RecordSink& sink) {
    std::vector<std::string> lines;
    for (const auto& segment : sink.ClosedSegments())
        for (std::string& line : RecordSink::ReadLines(segment)) lines.push_back(std::move(line));
    return lines;
}

TEST(RecordSink, EachRecordIsOneLineWithItsTypesAndAStartBeginsANewSegment) {
    engine::test::TempDir dir;
    std::string runId;
    {
        RecordSink sink(dir.path(), {});
        runId = sink.RunId();
        sink.Write(AnalyticsRecord{"events", "log_event", "u-1", "QuestCompleted", {}}
                       .Add("Quest", "@Q_FIRST")
                       .Add("TimeSpent", 12.5f)
                       .Add("GameTime", std::int64_t{7})
                       .Add("Won", true));
        sink.Write(AnalyticsRecord{"crash", "set_user_id", "u-1", "", {}});
    }
    RecordSink next(dir.path(), {});
    next.Write(AnalyticsRecord{"events", "log_event", "u-1", "Later", {}});
    next.Roll();
    const std::vector<std::filesystem::path> segments = next.ClosedSegments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].filename(), "analytics-00000001.jsonl");
    EXPECT_EQ(segments[1].filename(), "analytics-00000002.jsonl");

    std::ifstream in(segments[0]);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    nlohmann::json a = Parse(first);
    EXPECT_GT(a["ts"].get<std::int64_t>(), 0);
    a.erase("ts");
    EXPECT_EQ(a.dump(),
              R"({"backend":"events","id":")" + runId +
                  R"(-1","name":"QuestCompleted","op":"log_event",)"
                  R"("params":[{"name":"Quest","type":"text","value":"@Q_FIRST"},)"
                  R"({"name":"TimeSpent","type":"float","value":12.5},)"
                  R"({"name":"GameTime","type":"int64","value":7},)"
                  R"({"name":"Won","type":"bool","value":true}],"seq":1,"user_id":"u-1"})");
    // Fields in a fixed order, for a reader of the raw file.
    EXPECT_EQ(first.rfind(R"({"ts":)", 0), 0u);
    EXPECT_NE(first.find(R"(,"seq":1,"id":")"), std::string::npos);
    EXPECT_EQ(Parse(second)["id"], runId + "-2");
    EXPECT_NE(next.RunId(), runId);
}

TEST(RecordSink, ATornLastLineIsSkippedNotTheFile) {
    engine::test::TempDir dir;
    const auto file = dir.path() / "analytics-00000001.jsonl";
    std::ofstream(file) << R"({"id":"a-1","seq":1})"
                           "\n"
                           "garbled\n"
                           R"({"id":"a-2","seq":2})"
                           "\n"
                           R"({"id":"a-3","se)";
    std::size_t skipped = 0;
    const std::vector<std::string> lines = RecordSink::ReadLines(file, &skipped);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Parse(lines[1])["id"], "a-2");
    EXPECT_EQ(skipped, 2u);
}

TEST(RecordSink, PastTheCapTheOldestSegmentsAreDroppedAndCounted) {
    engine::test::TempDir dir;
    vell::test::LogCapture log;
    RecordSink sink(dir.path(), {/*segmentBytes=*/300, /*maxBytes=*/1000});
    for (int i = 0; i < 40; ++i)
        sink.Write(AnalyticsRecord{"events", "log_event", "u", "E", {}}.Add("i", i));
    sink.Roll();
    std::uintmax_t total = 0;
    for (const auto& segment : sink.ClosedSegments()) total += std::filesystem::file_size(segment);
    EXPECT_LE(total, 1000u);
    const std::vector<std::string> kept = AllLines(sink);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.size() + sink.DroppedCount(), 40u);
    // The newest survive.
    EXPECT_EQ(Parse(kept.back())["params"][0]["value"], 39);
    bool warned = false;
    for (const auto& line : log.Texts())
        warned |= line.find("[RecordSink] Analytics records over their size cap") == 0;
    EXPECT_TRUE(warned);
}

// One batch through a loopback collector, played on the manual clock.
class OutboxTest : public ::testing::Test {
protected:
    struct Outcome {
        std::size_t requests;
        std::size_t segmentsLeft;
        int failures;
        double waitAfter;
    };

    Outcome Send(LoopbackServer& server, Reply reply) {
        server.Script({reply});
        engine::HttpClient& client = vell::test::LoopbackClient();
        RecordSink sink(dir.path(), {});
        vell::RecordOutbox outbox(sink, client, {server.Url("/records"), 5, 2, 300, 10});
        for (int i = 0; i < 3; ++i)
            sink.Write(AnalyticsRecord{"events", "log_event", "u", "E", {}}.Add("i", i));
        // The batch waits for company first.
        for (int frame = 0; frame < 4 * 60; ++frame) {
            outbox.Poll(engine::Time::RealtimeSinceStartup());
            vell::test::StepFrame(world, client);
        }
        EXPECT_EQ(server.RequestCount(), 0u);
        const auto settled = [&] {
            return !outbox.Sending() && (outbox.Failures() > 0 || (sink.ClosedSegments().empty() &&
                                                                   !sink.HasUnrolledRecords()));
        };
        for (int frame = 0; frame < 3 * 60 && (frame < 60 || !settled()); ++frame) {
            outbox.Poll(engine::Time::RealtimeSinceStartup());
            vell::test::StepFrame(world, client);
        }
        return {server.RequestCount(), sink.ClosedSegments().size(), outbox.Failures(),
                outbox.NextAttemptAt() - engine::Time::RealtimeSinceStartup()};
    }

    engine::World world;
    engine::test::TempDir dir;
    vell::test::LogCapture log;
};

TEST_F(OutboxTest, TheAnswerDecidesWhetherABatchIsDeletedDroppedOrKept) {
    struct Case {
        const char* what;
        loopback::Tls tls;
        Reply reply;
        bool kept;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"2xx", loopback::Tls::Trusted, Reply::Status(204), false, nullptr},
        {"4xx", loopback::Tls::Trusted, Reply::Status(400, "bad"), false,
         "[RecordOutbox] The collector refused 3 record(s) with status 400: dropped"},
        {"5xx", loopback::Tls::Trusted, Reply::Status(503), true, "status 503"},
        {"closed", loopback::Tls::Trusted, Reply::Close(), true, "no answer"},
        {"untrusted", loopback::Tls::UntrustedAuthority, Reply::Status(200), true, "no answer"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir.path());
        log.Clear();
        LoopbackServer server(c.tls);
        const Outcome outcome = Send(server, c.reply);
        if (c.tls == loopback::Tls::Trusted) {
            ASSERT_EQ(outcome.requests, 1u) << c.what;
            const loopback::LoggedRequest request = server.Requests()[0];
            EXPECT_EQ(request.method, "POST") << c.what;
            EXPECT_EQ(request.path, "/records") << c.what;
            EXPECT_EQ(request.Header("Content-Type"), "application/x-ndjson") << c.what;
            std::vector<nlohmann::json> sent;
            std::istringstream body(request.body);
            for (std::string line; std::getline(body, line);) sent.push_back(Parse(line));
            ASSERT_EQ(sent.size(), 3u) << c.what;
            EXPECT_EQ(sent[2]["params"][0]["value"], 2) << c.what;
        }
        EXPECT_EQ(outcome.segmentsLeft, c.kept ? 1u : 0u) << c.what;
        EXPECT_EQ(outcome.failures, c.kept ? 1 : 0) << c.what;
        if (c.kept) {
            // Half to all of the first wait, drawn apart from the game's generator.
            EXPECT_GE(outcome.waitAfter, 1.0 - 0.05) << c.what;
            EXPECT_LE(outcome.waitAfter, 2.0) << c.what;
        }
        bool found = c.logged == nullptr;
        for (const std::string& line : log.Texts())
            found |= c.logged && line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << c.what;
    }
}

TEST_F(OutboxTest, FailuresWaitLongerUpToTheCapAndASuccessSendsTheKeptBatch) {
    LoopbackServer server(loopback::Tls::Trusted);
    server.SetFallback(Reply::Status(500));
    engine::HttpClient& client = vell::test::LoopbackClient();
    RecordSink sink(dir.path(), {});
    vell::RecordOutbox outbox(sink, client, {server.Url("/records"), 0, 2, 10, 10});
    sink.Write(AnalyticsRecord{"events", "log_event", "u", "E", {}});
    std::vector<double> sentAt;
    for (int frame = 0; frame < 60 * 60 && sentAt.size() < 7; ++frame) {
        const std::uint64_t before = client.SentCount();
        outbox.Poll(engine::Time::RealtimeSinceStartup());
        if (client.SentCount() > before) sentAt.push_back(engine::Time::RealtimeSinceStartup());
        vell::test::StepFrame(world, client);
    }
    ASSERT_EQ(sentAt.size(), 7u);
    const double caps[] = {2, 4, 8, 10, 10, 10};
    for (std::size_t i = 1; i < sentAt.size(); ++i) {
        const double gap = sentAt[i] - sentAt[i - 1];
        EXPECT_GE(gap, caps[i - 1] / 2 - 0.1) << i;
        EXPECT_LE(gap, caps[i - 1] + 0.1) << i;
    }
    server.SetFallback(Reply::Status(200));
    for (int frame = 0; frame < 12 * 60 && !sink.ClosedSegments().empty(); ++frame) {
        outbox.Poll(engine::Time::RealtimeSinceStartup());
        vell::test::StepFrame(world, client);
    }
    EXPECT_TRUE(sink.ClosedSegments().empty());
    EXPECT_EQ(outbox.Failures(), 0);
    EXPECT_EQ(outbox.SentCount(), 1u);
}

// The child writes, is killed mid-line, and the next run sends what it left.
TEST_F(OutboxTest, RecordsOfAKilledProcessReachTheCollectorOnTheNextRun) {
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string directory = dir.path().string();
    const char* argv[] = {VG_ANALYTICS_CHILD, "outbox", directory.c_str(), "5", nullptr};
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, VG_ANALYTICS_CHILD, &actions, nullptr, const_cast<char**>(argv),
                            environ),
              0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char said[16] = {};
    ASSERT_GT(::read(out[0], said, sizeof said - 1), 0);
    ::close(out[0]);
    EXPECT_STREQ(said, "written\n");
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    LoopbackServer server(loopback::Tls::Trusted);
    vell::test::LoopbackClient();
    vell::AnalyticsRecords::Settings settings;
    settings.outbox = {server.Url("/records"), 5, 2, 300, 10};
    vell::AnalyticsRecords::Open(dir.path(), settings);
    for (int frame = 0; frame < 60 && server.RequestCount() == 0; ++frame)
        vell::test::StepFrame(world, engine::HttpSystem::Current());
    ASSERT_TRUE(server.WaitForRequests(1, std::chrono::seconds(20)));
    vell::test::StepFrame(world, engine::HttpSystem::Current());
    std::vector<std::string> ids;
    std::istringstream body(server.Requests()[0].body);
    for (std::string line; std::getline(body, line);) ids.push_back(Parse(line)["id"]);
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[0].substr(ids[0].size() - 2), "-1");
    EXPECT_EQ(ids[4].substr(ids[4].size() - 2), "-5");
    EXPECT_TRUE(vell::AnalyticsRecords::Sink()->ClosedSegments().empty());
}

}  // namespace
