// Children that crash leave one report each; run with sanitizer options that leave the fatal
// signals to the program (see tests/CMakeLists.txt).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/test_support.h"

// POSIX leaves this declaration to the program. Spawn passes it on, so children run with the
// test's environment, sanitizer options included.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Goes by prefix and extension, so the output files the tests keep in the same directory are not
// counted. Directory order is unspecified, which is why callers check for a single report before
// they use the first.
std::vector<fs::path> Reports(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("crash-", 0) == 0 && entry.path().extension() == ".txt")
            found.push_back(entry.path());
    }
    return found;
}

// A file that cannot be opened reads as empty text, so failure messages can include it freely.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Output to a file; the error stream too, or to errors when given a pipe's end.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& output, int errors = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the child in the order they are added, so standard output has to be open
    // before it is duplicated onto the error stream.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errors >= 0)
        posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    else
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The pointers refer to the strings in args, which outlive the call, and the list has to end
    // in a null pointer.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns its error number and does not search PATH, so the first argument must be
    // a usable path. Failure becomes -1, which the callers' check for a pid above 0 catches.
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Blocks until the child ends and reaps it. The result is the raw wait status, to be read with
// WIFEXITED, WIFSIGNALED and their companions.
int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(CrashReport, EachFaultLeavesOneReportWithTheSignalUserIdAndKeysAndKeepsItsExitStatus) {
    struct Case {
        const char* how;
        int signal;
        const char* reason;
    };
    // The first field is handed to the child as its last argument, and a null reason means none is
    // checked. An uncaught exception ends in std::terminate, which aborts by default, hence
    // SIGABRT for "throw".
    const std::vector<Case> cases = {
        {"null", SIGSEGV, nullptr},
        {"abort", SIGABRT, nullptr},
        {"throw", SIGABRT, "reason: uncaught exception: the stage table is empty"},
        {"overflow", SIGSEGV, nullptr},
        {"signal", SIGSEGV, nullptr},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so the single report counted below belongs to this child.
        engine::test::TempDir dir;
        const pid_t pid = Spawn({VG_ANALYTICS_CHILD, "crash", dir.path().string(), c.how},
                                dir.path() / "out.txt");
        ASSERT_GT(pid, 0);
        const int status = Wait(pid);
        // The child has to die of the signal itself: a crash handler that wrote its report and
        // then exited normally would fail here.
        ASSERT_TRUE(WIFSIGNALED(status)) << c.how << ": " << Read(dir.path() / "out.txt");
        EXPECT_EQ(WTERMSIG(status), c.signal) << c.how;
        const std::vector<fs::path> reports = Reports(dir.path());
        ASSERT_EQ(reports.size(), 1u) << c.how;
        EXPECT_EQ(reports[0].filename().string().rfind("crash-" + std::to_string(pid) + "-", 0), 0u)
            << c.how;
        const std::string report = Read(reports[0]);
        const std::string signal = c.signal == SIGSEGV ? "SIGSEGV (11)" : "SIGABRT (6)";
        // Searching from position 0 makes this a check that the signal is the report's first line.
        EXPECT_EQ(report.rfind("signal: " + signal + "\n", 0), 0u) << c.how << "\n" << report;
        EXPECT_NE(report.find("user_id: user-7\n"), std::string::npos) << c.how;
        // The last value of a key, each key once.
        EXPECT_NE(report.find("key Stage: S_Forest3\nkey InstallerName: manual\n"),
                  std::string::npos)
            << c.how << "\n"
            << report;
        EXPECT_EQ(report.find("S_Forest2"), std::string::npos) << c.how;
        EXPECT_NE(report.find("backtrace:\n"), std::string::npos) << c.how;
        if (c.reason) {
            EXPECT_NE(report.find(c.reason), std::string::npos) << c.how << report;
        }
    }
}

// The same child program without a fault, to show that merely starting the reporter leaves no
// report file.
TEST(CrashReport, ACleanExitLeavesNone) {
    engine::test::TempDir dir;
    const pid_t pid =
        Spawn({VG_ANALYTICS_CHILD, "crash", dir.path().string(), "clean"}, dir.path() / "out.txt");
    ASSERT_GT(pid, 0);
    const int status = Wait(pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(Reports(dir.path()).empty());
}

// The game itself: a SIGSEGV sent to a running headless game leaves one report, which the next
// start turns into a record.
TEST(CrashReport, AKilledGameReportsAndItsNextStartRecordsTheReport) {
    engine::test::TempDir dir;
    const std::string content = std::string(VG_SOURCE_DIR) + "/content";
    // Both runs share these arguments, above all the data directory: that is how the second start
    // finds the first one's report.
    const std::vector<std::string> game = {
        VG_GAME_BINARY, "--headless", "--new-run",  "--autoplay",       "--seed", "1",
        "--content",    content,      "--data-dir", dir.path().string()};
    int log[2];
    // The first game's error stream goes into a pipe, so the test can follow the log while the
    // game is still running.
    ASSERT_EQ(::pipe(log), 0);
    std::vector<std::string> first = game;
    first.insert(first.end(), {"--log-level", "info"});
    // The parent closes its copy of the write end right after this; otherwise read would never see
    // the end of the pipe if the game died early, and the loop below would hang.
    const pid_t pid = Spawn(first, dir.path() / "first.txt", log[1]);
    ::close(log[1]);
    ASSERT_GT(pid, 0);
    // Until a line after the one that tells the crash reporter's provider is made: by then the
    // provider has handed its keys over.
    const std::string marker = "Create provider CrashReporterProvider\n";
    // The marker ends in a newline, so a second one must follow it: text that ends in
    // "Provider\nLoa" is not ready, and becomes so once that next line is complete.
    const auto ready = [&](const std::string& seen) {
        const std::size_t at = seen.find(marker);
        return at != std::string::npos && seen.find('\n', at + marker.size()) != std::string::npos;
    };
    // Gathers all output so far, since the marker may be split between two reads.
    std::string seen;
    char buffer[4096];
    // Tests for readiness before reading, so it does not block on a quiet game once the line is
    // there. The end of the pipe or a read error also ends the loop, and the check below then
    // prints what was seen.
    for (ssize_t n; !ready(seen) && (n = ::read(log[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<std::size_t>(n));
    ASSERT_TRUE(ready(seen)) << seen;
    ::kill(pid, SIGSEGV);
    // The read end is closed only once the game is gone, because writing to a pipe without a
    // reader would raise SIGPIPE.
    const int status = Wait(pid);
    ::close(log[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << Read(dir.path() / "first.txt");
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    const std::vector<fs::path> reports = Reports(dir.path());
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = Read(reports[0]);
    EXPECT_NE(report.find("key InstallerName: "), std::string::npos) << report;
    EXPECT_NE(report.find("user_id: "), std::string::npos) << report;

    std::vector<std::string> again = game;
    // The frame limit lets this run end by itself; the first had none, so that it would still be
    // running when the signal came.
    again.insert(again.end(), {"--frames", "120"});
    const pid_t next = Spawn(again, dir.path() / "second.txt");
    ASSERT_GT(next, 0);
    const int nextStatus = Wait(next);
    ASSERT_TRUE(WIFEXITED(nextStatus)) << Read(dir.path() / "second.txt");
    // Recording the report also removes its file, so a later start does not find it again.
    EXPECT_TRUE(Reports(dir.path()).empty());
    // The record may be in any of the .jsonl files, and one match is enough. It is expected with
    // an empty user id, which is why the report above is only checked for having a user_id line.
    bool recorded = false;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().extension() == ".jsonl")
            recorded |= Read(entry.path())
                            .find(
                                "\"op\":\"crash_report\",\"user_id\":\"\","
                                "\"name\":\"SIGSEGV\"") != std::string::npos;
    EXPECT_TRUE(recorded);
}

}  // namespace
