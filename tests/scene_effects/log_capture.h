/*
 * Redirects the logger to a vector while an instance lives, so that a test can count or search
 * what was logged.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

// Collects log lines instead of printing them, for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        engine::Logger::SetCapture(
            [](engine::Severity severity, std::string_view line, void* user) {
                // Copied into a string because the view need not stay valid after the callback
                // returns.
                static_cast<LogCapture*>(user)->lines.push_back({severity, std::string(line)});
            },
            this);
    }
    ~LogCapture() { engine::Logger::SetCapture(nullptr, nullptr); }
    // The logger holds this object's address, and a copy's destructor would end the capture for
    // the original.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(engine::Severity severity, const std::string& text) const {
        for (const Line& l : lines)
            if (l.severity == severity && l.text.find(text) != std::string::npos) return true;
        return false;
    }

    struct Line {
        engine::Severity severity;
        std::string text;
    };
    std::vector<Line> lines;
};
