/*
 * Filters log lines by severity and sends them either to a capture function or to standard error
 * and an optional file. All calls share one Sink, so the minimum, the file and the capture hold
 * for the whole program.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

#include "engine/core/excerpt.h"

namespace engine {
namespace {

struct Sink {
    // Info lines are dropped until SetMinimum lowers this.
    Severity minimum = Severity::Warning;
    std::FILE* file = nullptr;
    Logger::Capture capture = nullptr;
    void* user = nullptr;
};

// Made on first use, so that code running before main can log too.
Sink& sink() {
    static Sink s;
    return s;
}

const char* Label(Severity s) {
    switch (s) {
        case Severity::Info:
            return "info";
        case Severity::Warning:
            return "warning";
        case Severity::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Logger::Write(Severity severity, std::string_view whole) {
    Sink& s = sink();
    if (severity < s.minimum) return;
    // Values from outside input are cut where they are put in a message; this is the last guard.
    const std::string cut = whole.size() > kMaxLineBytes ? Excerpt(whole, kMaxLineBytes) : "";
    // A cut text is never empty, as it ends in its length; an empty one therefore means that the
    // line was short enough.
    const std::string_view message = cut.empty() ? whole : cut;
    // A capture replaces both outputs, the file included.
    if (s.capture) {
        s.capture(severity, message, s.user);
        return;
    }
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "%s: %.*s\n", Label(severity), static_cast<int>(message.size()),
                 message.data());
    if (s.file) {
        std::fprintf(s.file, "%s: %.*s\n", Label(severity), static_cast<int>(message.size()),
                     message.data());
        // Flushed after each line, so that the last lines before a crash reach the file.
        std::fflush(s.file);
    }
}

void Logger::SetMinimum(Severity severity) {
    sink().minimum = severity;
}
Severity Logger::Minimum() {
    return sink().minimum;
}

bool Logger::OpenFile(const std::filesystem::path& path) {
    CloseFile();
    // The log of a run that crashed or was killed is what a bug report needs most.
    std::filesystem::path previous = path;
    // Appends to the file name itself: "game.log" becomes "game.log.1".
    previous += ".1";
    std::error_code ec;
    // With the error code nothing throws: a first run has no file to move, and a failed rename
    // does not stop the new log from being opened.
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::rename(path, previous, ec);
    sink().file = std::fopen(path.c_str(), "w");
    return sink().file != nullptr;
}

void Logger::CloseFile() {
    if (sink().file) std::fclose(sink().file);
    sink().file = nullptr;
}

void Logger::SetCapture(Capture capture, void* user) {
    sink().capture = capture;
    sink().user = user;
}

// Matches exact lower-case names; other text, "Warning" included, gives the fallback.
Severity Logger::Parse(std::string_view name, Severity fallback) {
    if (name == "info") return Severity::Info;
    if (name == "warning") return Severity::Warning;
    if (name == "error") return Severity::Error;
    return fallback;
}

}  // namespace engine
