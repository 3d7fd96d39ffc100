#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vell {

// Writes a report when the process dies of SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT, or of an
// exception nobody caught: "crash-<pid>-<time>.txt" in the report directory, with the signal, a
// backtrace and the context (user id and keys) last handed over. The handlers run on a stack of
// their own, so a stack overflow is reported too, and use only async-signal-safe calls; then the
// signal takes its default action, so the exit status is the one the crash would have given.
// One report per crash. Process-wide: the application installs it once at start.
class CrashHandler {
public:
    struct Report {
        std::string fileName;
        std::string text;
    };

    // False when the directory cannot be opened or the handlers cannot be set.
    static bool Install(const std::filesystem::path& directory);
    static bool Installed();

    // The context the next report carries, formatted by the caller; it replaces the last one as
    // a whole, so a crash in the middle of a change still finds a complete text. Longer texts
    // are cut at kMaxContextBytes.
    static void SetContext(std::string_view text);
    static constexpr std::size_t kMaxContextBytes = 16 * 1024;

    // Reports earlier runs left in the directory, taken out of it (oldest first).
    static std::vector<Report> TakeReports(const std::filesystem::path& directory);
    static bool IsReportName(std::string_view name);
};

}  // namespace vell
