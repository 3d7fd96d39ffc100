/*
 * Prepares what a crash report needs while the process is healthy, then writes the report from a
 * signal handler. Install opens the directory, loads the unwinder and sets the handlers;
 * SetContext keeps a finished text in memory. An uncaught exception goes through OnTerminate,
 * which stores a reason and aborts, so it reaches OnSignal as SIGABRT and ends in the same
 * WriteReport. TakeReports serves a later run, which reads the files and deletes them.
 */
#include "vell/analytics/crash_reporter/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vell {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kAltStackBytes = 256 * 1024;
constexpr int kMaxFrames = 64;

struct ContextBuffer {
    std::array<char, CrashHandler::kMaxContextBytes> text;
    std::size_t size = 0;
};

// Two buffers: the one not shown is filled, then shown by one atomic store.
ContextBuffer g_context[2];
std::atomic<int> g_shown{0};
// Not set back once true: the first crashing thread writes the report and a later one skips it.
std::atomic<bool> g_reporting{false};
std::atomic<bool> g_installed{false};
// Kept open so that the handler can create its file with openat, with no directory path to join.
int g_directory = -1;
// Set by the terminate handler just before it aborts.
char g_terminateReason[512];
std::atomic<bool> g_terminated{false};
// Held for the whole process: a handler may run on it up to the very end.
void* g_altStack = nullptr;

// write may take only part of the text, so the loop goes on from where it stopped. An interrupted
// call is repeated; another error, or zero bytes written, ends the piece quietly.
void Put(int fd, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, text, size);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return;
        }
        text += n;
        size -= static_cast<std::size_t>(n);
    }
}

void Put(int fd, const char* text) {
    Put(fd, text, std::strlen(text));
}

// Decimal digits into out (at least 21 bytes); returns the length.
std::size_t Digits(unsigned long long value, char* out) {
    char reversed[24];
    std::size_t n = 0;
    // The digits come out lowest first: 407 fills reversed with 7, 0, 4 and is then copied back to
    // front. Testing at the end makes 0 give "0" rather than an empty text.
    do {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (std::size_t i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
    out[n] = '\0';
    return n;
}

void PutNumber(int fd, unsigned long long value) {
    char text[24];
    Put(fd, text, Digits(value, text));
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
    }
    return "signal";
}

void WriteReport(int signal) {
    const unsigned long long pid = static_cast<unsigned long long>(::getpid());
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Pid 4321 at 1700000000 gives "crash-4321-1700000000.txt", a name IsReportName accepts. Two
    // numbers of up to 20 digits fit well within the 96 bytes.
    char name[96] = "crash-";
    std::size_t at = std::strlen(name);
    at += Digits(pid, name + at);
    name[at++] = '-';
    at += Digits(static_cast<unsigned long long>(now.tv_sec), name + at);
    std::memcpy(name + at, ".txt", 5);
    // With O_EXCL an existing file of that name is left as it is: the call fails and no report is
    // written.
    const int fd = ::openat(g_directory, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return;
    Put(fd, "signal: ");
    Put(fd, SignalName(signal));
    Put(fd, " (");
    PutNumber(fd, static_cast<unsigned long long>(signal));
    Put(fd, ")\n");
    if (g_terminated.load()) {
        Put(fd, "reason: ");
        Put(fd, g_terminateReason);
        Put(fd, "\n");
    }
    Put(fd, "pid: ");
    PutNumber(fd, pid);
    Put(fd, "\ntime: ");
    PutNumber(fd, static_cast<unsigned long long>(now.tv_sec));
    Put(fd, "\n");
    // Acquire pairs with the release store in SetContext, so the size and text read here are those
    // written before the switch.
    const ContextBuffer& context = g_context[g_shown.load(std::memory_order_acquire)];
    Put(fd, context.text.data(), context.size);
    Put(fd, "backtrace:\n");
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    ::fsync(fd);
    ::close(fd);
}

void OnSignal(int signal, siginfo_t*, void*) {
    // The action is back to the default already (SA_RESETHAND): a fault inside this handler, or
    // the same signal again, ends the process at once.
    const int saved = errno;
    if (!g_reporting.exchange(true)) WriteReport(signal);
    errno = saved;
    // Delivered once the handler returns; a fault would come back by itself, a sent signal or
    // an abort would not.
    ::raise(signal);
}

void OnTerminate() {
    const char* what = "uncaught exception";
    std::string text;
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            text = std::string("uncaught exception: ") + e.what();
        } catch (...) {
            text = "uncaught exception of an unknown type";
        }
        what = text.c_str();
    } else {
        what = "terminate called without an exception";
    }
    // Copies at most 511 bytes; the last byte of the static array stays zero and ends the text.
    // The loop below then turns line breaks into spaces, to keep the reason on one line of the
    // report.
    std::strncpy(g_terminateReason, what, sizeof g_terminateReason - 1);
    for (char* c = g_terminateReason; *c; ++c)
        if (*c == '\n' || *c == '\r') *c = ' ';
    // Set only after the reason is complete, since WriteReport prints the buffer when it sees this
    // flag.
    g_terminated = true;
    std::abort();
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool CrashHandler::Install(const std::filesystem::path& directory) {
    const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    const int old = g_directory;
    g_directory = dir;
    if (old >= 0) ::close(old);
    // A call after a successful one only moves the reports to another directory; the handlers stay
    // as they are.
    if (g_installed.exchange(true)) return true;

    // The first backtrace loads the unwinder, which allocates: never inside a handler.
    void* frames[4];
    ::backtrace(frames, 4);

    g_altStack = std::malloc(kAltStackBytes);
    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = kAltStackBytes;
    if (!stack.ss_sp || ::sigaltstack(&stack, nullptr) != 0) {
        g_installed = false;
        return false;
    }
    struct sigaction action {};
    action.sa_sigaction = &OnSignal;
    // SA_ONSTACK runs the handler on the stack registered above; after a stack overflow the normal
    // one has no room left for it.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        if (::sigaction(signal, &action, nullptr) != 0) {
            g_installed = false;
            return false;
        }
    std::set_terminate(&OnTerminate);
    return true;
}

bool CrashHandler::Installed() {
    return g_installed.load();
}

void CrashHandler::SetContext(std::string_view text) {
    // With buffer 0 shown, buffer 1 is filled and then shown. Calls must not overlap: two at once
    // would fill the same hidden buffer.
    const int hidden = 1 - g_shown.load(std::memory_order_relaxed);
    ContextBuffer& buffer = g_context[hidden];
    buffer.size = std::min(text.size(), buffer.text.size());
    std::memcpy(buffer.text.data(), text.data(), buffer.size);
    g_shown.store(hidden, std::memory_order_release);
}

bool CrashHandler::IsReportName(std::string_view name) {
    constexpr std::string_view prefix = "crash-";
    constexpr std::string_view suffix = ".txt";
    // The length test demands something between the two parts: "crash-.txt" has 10 characters,
    // exactly 6 + 4, and is refused.
    return name.size() > prefix.size() + suffix.size() && name.substr(0, prefix.size()) == prefix &&
           name.substr(name.size() - suffix.size()) == suffix;
}

std::vector<CrashHandler::Report> CrashHandler::TakeReports(
    const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    // A directory that cannot be opened gives an empty range through ec, and so no reports. The
    // paths are gathered first, so that no file is deleted while the directory is being walked.
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec))
        if (entry.is_regular_file(ec) && IsReportName(entry.path().filename().string()))
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    std::vector<Report> reports;
    for (const std::filesystem::path& path : found) {
        reports.push_back({path.filename().string(), ReadWhole(path)});
        std::filesystem::remove(path, ec);
    }
    return reports;
}

}  // namespace vell
