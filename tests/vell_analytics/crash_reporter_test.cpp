#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/vell_analytics/analytics_test_support.h"
#include "vell/analytics/crash_reporter/crash_handler.h"
#include "vell/analytics/crash_reporter/crash_reporter_provider.h"
#include "vell/analytics/records/analytics_records.h"

namespace {

using vell::test::Transcript;

class CrashReporterTest : public vell::test::AnalyticsTest {
protected:
    void Start() {
        StartController().SetUserId("u-1");
        controller->UserProperties().SetProperty("UniqId", "u-1", false);
        controller->CreateProvider<vell::CrashReporterProvider>(config);
    }
    vell::CrashReporterConfig config;
};

TEST_F(CrashReporterTest, EveryPropertyBecomesAKeyAndEventsAndPurchasesNothing) {
    Start();
    EXPECT_EQ(transcript, (Transcript{"key InstallerName=manual", "key InstallMode=DeveloperBuild",
                                      "key UniqId=u-1", "user u-1"}));
    transcript.clear();
    vell::AnalyticsMap quest{{"Quest", "q"}};
    controller->TrackEvent("QuestCompleted", &quest, true);
    controller->TrackPurchaseVerified({"gems", 1, "EUR", "", "tx"});
    controller->UserProperties().UnsetProperty("UniqId", false);
    EXPECT_TRUE(transcript.empty());
}

TEST_F(CrashReporterTest, OnlyImportantPropertiesWhenSoConfigured) {
    config.setOnlyImportantUserProperties = true;
    Start();
    EXPECT_EQ(transcript, (Transcript{"key InstallerName=manual", "user u-1"}));
}

TEST_F(CrashReporterTest, TheRecordingSdkTurnsReportsOfEarlierRunsIntoRecords) {
    vell::CrashReporterSdk::UseFactory(nullptr);
    vell::AnalyticsRecords::Open(dir.path(), {});
    std::ofstream(dir.path() / "crash-42-1700000000.txt")
        << "signal: SIGSEGV (11)\npid: 42\nuser_id: u-0\nbacktrace:\n";
    std::ofstream(dir.path() / "crash.txt") << "not a report";
    Start();
    vell::AnalyticsRecords::Sink()->Roll();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "crash-42-1700000000.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "crash.txt"));
    const auto lines =
        vell::RecordSink::ReadLines(vell::AnalyticsRecords::Sink()->ClosedSegments().at(0));
    ASSERT_FALSE(lines.empty());
    const nlohmann::json report = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(report["backend"], "crash");
    EXPECT_EQ(report["op"], "crash_report");
    EXPECT_EQ(report["name"], "SIGSEGV");
    EXPECT_EQ(report["params"][1]["value"],
              "signal: SIGSEGV (11)\npid: 42\nuser_id: u-0\nbacktrace:\n");
    // The next crash would carry the user id and every key.
    EXPECT_EQ(nlohmann::json::parse(lines.back())["op"], "set_user_id");
}

TEST(CrashReporterContext, KeysAreOneLineEachWhateverTheirText) {
    EXPECT_EQ(vell::RecordingCrashReporterSdk::FormatContext(
                  "u\n1", {{"A", "x"}, {"B\nC", "two\r\nlines"}}),
              "user_id: u 1\nkey A: x\nkey B C: two  lines\n");
}

}  // namespace
