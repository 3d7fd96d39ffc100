// A child process for the analytics tests: it leaves records behind and is killed, or sets a
// crash context and dies of one fault or another.
//   analytics_child outbox DIR COUNT      writes COUNT records and half a line, then waits
//   analytics_child crash DIR HOW         installs the crash handler, sets keys, then HOW:
//                                         null, abort, throw, overflow, signal, clean
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "vell/analytics/crash_reporter/crash_handler.h"
#include "vell/analytics/crash_reporter/crash_reporter_sdk.h"
#include "vell/analytics/records/record_sink.h"

namespace {

// The faults themselves, hidden from the sanitizers that would stop them first.
int* volatile g_nowhere = nullptr;

__attribute__((noinline, no_sanitize("undefined", "address"))) void WriteThroughNull() {
    *g_nowhere = 1;
}

__attribute__((noinline, no_sanitize("address"))) int Recurse(int depth, int limit) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (depth >= limit) return frame[0];
    return Recurse(depth + 1, limit) + frame[0];
}

int Outbox(const std::filesystem::path& dir, int count) {
    vell::RecordSink sink(dir, {});
    for (int i = 0; i < count; ++i)
        sink.Write(vell::AnalyticsRecord{"events", "log_event", "u-1", "Kill", {}}.Add("i", i));
    // A line torn by the kill.
    std::filesystem::path newest;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".jsonl" && entry.path() > newest) newest = entry.path();
    if (std::FILE* file = std::fopen(newest.c_str(), "ab")) {
        std::fputs(R"({"ts":1,"seq":99,"id":"to)", file);
        std::fclose(file);
    }
    std::puts("written");
    std::fflush(stdout);
    for (;;) ::pause();
}

int Crash(const std::filesystem::path& dir, const std::string& how) {
    if (!vell::CrashHandler::Install(dir)) return 3;
    vell::RecordingCrashReporterSdk sdk;
    sdk.SetUserId("user-7");
    sdk.SetCustomKey("Stage", "S_Forest2");
    sdk.SetCustomKey("Stage", "S_Forest3");
    sdk.SetCustomKey("InstallerName", "manual");
    if (how == "null") WriteThroughNull();
    if (how == "abort") std::abort();
    if (how == "throw") throw std::runtime_error("the stage table is empty");
    if (how == "overflow") return Recurse(0, std::atoi("2000000000"));
    if (how == "signal") ::kill(::getpid(), SIGSEGV);
    return how == "clean" ? 0 : 4;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string mode = argv[1];
    if (mode == "outbox") return Outbox(argv[2], std::atoi(argv[3]));
    if (mode == "crash") return Crash(argv[2], argv[3]);
    return 2;
}
