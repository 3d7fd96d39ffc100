/*
 * Shared helpers for the tool tests: the length of one frame at 60 frames a second, and a capture
 * that takes over the engine's log while it lives.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace vell::test {

inline constexpr double kFrame = 1.0 / 60.0;

// Collects every log line, information included, instead of printing it.
class LogCapture {
public:
    struct Line {
        engine::Severity severity;
        std::string text;
    };

    // Remembers the minimum severity and lowers it to Info, so that information lines reach
    // Record.
    LogCapture() : _minimum(engine::Logger::Minimum()) {
        engine::Logger::SetMinimum(engine::Severity::Info);
        engine::Logger::SetCapture(&LogCapture::Record, this);
    }
    ~LogCapture() {
        // Must run before the object goes, since the logger holds a bare pointer to it. Keep one
        // capture alive at a time, as this clears the hook outright.
        engine::Logger::SetCapture(nullptr, nullptr);
        engine::Logger::SetMinimum(_minimum);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : _lines) texts.push_back(line.text);
        return texts;
    }
    void Clear() { _lines.clear(); }

private:
    static void Record(engine::Severity severity, std::string_view text, void* user) {
        // The text is copied because the view need not outlive the call.
        static_cast<LogCapture*>(user)->_lines.push_back({severity, std::string(text)});
    }
    engine::Severity _minimum;
    std::vector<Line> _lines;
};

}  // namespace vell::test
