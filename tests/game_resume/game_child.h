#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace game::test {

// The game executable as a child process whose output (standard output and error together) is
// read as it comes, so that the test can act on a line: kill it, stop it for a look at its files.
class GameChild {
public:
    explicit GameChild(const std::vector<std::string>& arguments) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(fds[1], 1);
            ::dup2(fds[1], 2);
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<std::string> args = {VG_GAME, "--content",
                                             std::string(VG_SOURCE_DIR) + "/content"};
            args.insert(args.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        _out = fds[0];
    }
    ~GameChild() {
        if (_pid > 0 && !_reaped) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0) ::close(_out);
    }
    GameChild(const GameChild&) = delete;
    GameChild& operator=(const GameChild&) = delete;

    bool Started() const { return _pid > 0 && _out >= 0; }
    const std::string& Output() const { return _output; }

    // Reads until the output so far satisfies done; false when the child's output ended first.
    bool ReadUntil(const std::function<bool(const std::string&)>& done) {
        while (!done(_output))
            if (!ReadSome(-1)) return false;
        return true;
    }
    // Goes on reading for a while, so that the child never waits on a full pipe, then kills it.
    // False when it ended on its own before.
    bool KillAfter(std::chrono::milliseconds delay) {
        const auto end = std::chrono::steady_clock::now() + delay;
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            if (!ReadSome(static_cast<int>(left.count()))) return false;
        }
        ::kill(_pid, SIGKILL);
        Reap();
        return true;
    }
    void Pause() { ::kill(_pid, SIGSTOP); }
    void Resume() { ::kill(_pid, SIGCONT); }
    // Reads to the end of the output; the exit code, -1 when a signal ended it.
    int Finish() {
        while (ReadSome(-1)) {
        }
        return Reap();
    }

private:
    // False at the end of the output. A timeout (ms, -1 for none) that passes is no end.
    bool ReadSome(int timeout) {
        if (_eof) return false;
        pollfd p{_out, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeout);
        if (ready == 0) return true;
        if (ready < 0) return true;  // interrupted: try again
        char buffer[4096];
        const ssize_t n = ::read(_out, buffer, sizeof buffer);
        if (n <= 0) {
            _eof = true;
            return false;
        }
        _output.append(buffer, static_cast<size_t>(n));
        return true;
    }
    int Reap() {
        int status = 0;
        if (!_reaped) {
            ::waitpid(_pid, &status, 0);
            _reaped = true;
            _code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return _code;
    }

    pid_t _pid = -1;
    int _out = -1;
    std::string _output;
    bool _eof = false;
    bool _reaped = false;
    int _code = -1;
};

}  // namespace game::test
