#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

namespace engine {

enum class Severity { Info = 0, Warning = 1, Error = 2 };

// The engine's log sink: every line goes to standard error and, once a file is opened, to the log
// file in the data directory. Lines below the minimum severity are dropped.
class Logger {
public:
    // Longer messages are cut to this, with their length.
    static constexpr std::size_t kMaxLineBytes = 4096;

    static void Write(Severity severity, std::string_view message);
    static void SetMinimum(Severity severity);
    static Severity Minimum();
    // Opens the log file anew, keeping the previous run's as "<name>.1"; lines written before
    // stay on standard error only.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    // Tests capture lines instead of printing them; pass nullptr to restore the normal sinks.
    using Capture = void (*)(Severity, std::string_view, void* user);
    static void SetCapture(Capture capture, void* user);

    static Severity Parse(std::string_view name, Severity fallback);
};

template <class... A>
void LogInfo(fmt::format_string<A...> f, A&&... a) {
    if (Logger::Minimum() <= Severity::Info)
        Logger::Write(Severity::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void LogWarning(fmt::format_string<A...> f, A&&... a) {
    if (Logger::Minimum() <= Severity::Warning)
        Logger::Write(Severity::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void LogError(fmt::format_string<A...> f, A&&... a) {
    Logger::Write(Severity::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace engine
