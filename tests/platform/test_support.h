#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine::test {

// A fresh directory under the system temp folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vg-platform-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        _path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // Names of everything in the directory, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path _path;
};

// Collects log lines instead of printing them.
class LogCapture {
public:
    LogCapture() { Logger::SetCapture(&LogCapture::Record, this); }
    ~LogCapture() { Logger::SetCapture(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(Severity severity) const {
        int n = 0;
        for (const auto& line : _lines) n += line.first == severity;
        return n;
    }
    bool Contains(std::string_view text) const {
        for (const auto& line : _lines)
            if (line.second.find(text) != std::string::npos) return true;
        return false;
    }
    // Every line, for a failure's message.
    std::string Text() const {
        std::string text;
        for (const auto& line : _lines) text += line.second + "\n";
        return text;
    }

private:
    static void Record(Severity severity, std::string_view message, void* user) {
        static_cast<LogCapture*>(user)->_lines.emplace_back(severity, std::string(message));
    }
    std::vector<std::pair<Severity, std::string>> _lines;
};

// Sets (or with nullopt, unsets) an environment variable and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(_old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            ::setenv(_name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(_name.c_str());
    }
    std::string _name;
    std::optional<std::string> _old;
};

// The kill test of every save path: a forked child saves in a loop, announcing each save through
// a pipe just before it starts, and is killed with SIGKILL once it has announced between one and
// eight (a seeded draw, traced), so the kill lands inside a save. After each of the rounds, check
// runs in this process with the number of saves announced.
inline void KillWhileSaving(int rounds,
                            const std::function<void(const std::function<void()>&)>& saveForever,
                            const std::function<void(int)>& check) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> savesBeforeKill(1, 8);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const int wanted = savesBeforeKill(random);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            saveForever([&] {
                const char starting = 1;
                if (::write(pipeFds[1], &starting, 1) != 1) ::_exit(2);
            });
            ::_exit(1);
        }
        ::close(pipeFds[1]);
        int observed = 0;
        char byte = 0;
        while (observed < wanted && ::read(pipeFds[0], &byte, 1) == 1) ++observed;
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        ::close(pipeFds[0]);
        ASSERT_EQ(observed, wanted) << "the saving process stopped on its own";
        check(observed);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace engine::test
