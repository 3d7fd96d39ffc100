/*
 * Appends records to numbered files and keeps their total size in bounds. Write opens a segment
 * when none is open, appends one line and rolls the segment once it is full; Roll closes it and
 * then applies the cap. The directory itself is the list of segments, so files left by earlier
 * runs are found and offered for sending like new ones. A second thread syncs written data to disk
 * and shares only the descriptor and two flags, under the mutex. The other members are unguarded,
 * so the methods that use them belong on one calling thread.
 */
#include "vell/analytics/records/record_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "vell/analytics/records/os_random.h"
#include "vell/tools/log.h"

namespace vell {
namespace {

constexpr const char* kSender = "RecordSink";

// The number of a segment's file name; 0 when the name is not a segment's.
std::uint64_t SegmentNumber(const std::string& name) {
    // For example, "analytics-00000012.jsonl" leaves the digits "00000012" and gives 12. Numbers
    // begin at 1, which frees 0 to mean no segment.
    const std::string prefix = RecordSink::kPrefix;
    const std::string suffix = RecordSink::kSuffix;
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Twelve digits at most fit easily in 64 bits, so stoull cannot throw for overflow.
    if (digits.empty() || digits.size() > 12 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoull(digits);
}

struct Segment {
    std::uint64_t number;
    std::filesystem::path path;
};

std::vector<Segment> SegmentsIn(const std::filesystem::path& directory) {
    std::vector<Segment> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        if (std::uint64_t n = SegmentNumber(entry.path().filename().string()))
            found.push_back({n, entry.path()});
    }
    // Sorted by number, not by name: past eight digits the names grow longer, and as text
    // 100000000 would come before 99999999.
    std::sort(found.begin(), found.end(),
              [](const Segment& a, const Segment& b) { return a.number < b.number; });
    return found;
}

std::string Hex(std::uint64_t value) {
    // Sixteen hex digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    // One write may take only part of the text, or be interrupted by a signal; the loop goes on
    // from where it stopped.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace

RecordSink::RecordSink(std::filesystem::path directory, Settings settings)
    : _directory(std::move(directory)), _settings(settings), _runId(Hex(OsRandom64())) {
    std::error_code ec;
    std::filesystem::create_directories(_directory, ec);
    const std::vector<Segment> existing = SegmentsIn(_directory);
    // Continues after the highest number found: with 3 and 7 on disk, the next is 8. Gaps are not
    // refilled, so a higher number is always a newer segment.
    if (!existing.empty()) _nextNumber = existing.back().number + 1;
    EnforceCap();
    // Started last, when the members the loop uses are ready.
    try {
        _syncThread = std::thread([this] { SyncLoop(); });
    } catch (const std::system_error&) {
        // No threads to be had (a browser page): the records go unsynced, never waited for.
    }
}

RecordSink::~RecordSink() {
    {
        // Set under the mutex, so the thread cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    // Joined before the descriptor is closed and the mutex destroyed; not joinable when the thread
    // could not be started.
    if (_syncThread.joinable()) _syncThread.join();
    CloseCurrent();
}

bool RecordSink::Write(const AnalyticsRecord& record) {
    // The file is created at the first record, so a run that writes none leaves no empty segment.
    if (_fd < 0 && !OpenNext()) return false;
    const std::uint64_t seq = _seq + 1;
    // The run's random id joined with the sequence number makes ids differ between runs, although
    // seq starts at 1 in each.
    const std::string line = record.ToLine(NowMs(), seq, _runId + "-" + std::to_string(seq)) + "\n";
    bool written;
    {
        std::lock_guard lock(_mutex);
        written = WriteAll(_fd, line);
        _dirty = true;
    }
    _wake.notify_one();
    if (!written) {
        // The flag is shared with OpenNext and never cleared, so a sink logs one such error in its
        // life.
        if (!_writeFailed)
            Log::Error(kSender, "Cannot write analytics records in " + _currentPath.string());
        _writeFailed = true;
        return false;
    }
    // Advanced only after a complete write, so WrittenCount counts whole lines.
    _seq = seq;
    _currentBytes += line.size();
    // Checked after the write, so a segment may pass the limit by part of its last line: at 65500
    // of 65536 bytes, a 300-byte line still goes in, then the segment is closed.
    if (_currentBytes >= _settings.segmentBytes) Roll();
    return true;
}

void RecordSink::Roll() {
    if (_currentBytes == 0) return;
    // Closed before the cap is applied, so this segment counts as a closed one there.
    CloseCurrent();
    EnforceCap();
}

std::vector<std::filesystem::path> RecordSink::ClosedSegments() const {
    std::vector<std::filesystem::path> closed;
    // With no segment open the current path is empty, and every segment found counts as closed.
    for (const Segment& s : SegmentsIn(_directory))
        if (s.path != _currentPath) closed.push_back(s.path);
    return closed;
}

void RecordSink::Delete(const std::filesystem::path& segment) {
    // The error code keeps remove from throwing, and a file already gone is no error: the cap may
    // have removed it during a send.
    std::error_code ec;
    std::filesystem::remove(segment, ec);
}

std::vector<std::string> RecordSink::ReadLines(const std::filesystem::path& segment,
                                               std::size_t* skipped) {
    std::vector<std::string> lines;
    std::size_t bad = 0;
    std::ifstream in(segment, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // Parsing without exceptions: a line cut short by a crash comes back as discarded.
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("id")) {
            ++bad;
            continue;
        }
        lines.push_back(std::move(line));
    }
    if (skipped) *skipped = bad;
    return lines;
}

bool RecordSink::OpenNext() {
    std::filesystem::path path;
    int fd = -1;
    // A name taken meanwhile (another process on the same directory) moves on to the next.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char name[64];
        // The number advances on each attempt, so a taken name is not tried again.
        std::snprintf(name, sizeof name, "%s%08llu%s", kPrefix,
                      static_cast<unsigned long long>(_nextNumber++), kSuffix);
        path = _directory / name;
        // O_EXCL makes creation fail on an existing file instead of appending to another writer's
        // segment.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        if (!_writeFailed)
            Log::Error(kSender, "Cannot create analytics records in " + _directory.string());
        _writeFailed = true;
        return false;
    }
    std::lock_guard lock(_mutex);
    _fd = fd;
    _currentPath = path;
    _currentBytes = 0;
    return true;
}

void RecordSink::CloseCurrent() {
    int fd;
    {
        // The descriptor is taken out under the mutex, so the sync thread copies either an open
        // one or -1.
        std::lock_guard lock(_mutex);
        fd = _fd;
        _fd = -1;
        _dirty = false;
    }
    _currentPath.clear();
    _currentBytes = 0;
    // Written lines are in the kernel's hands already: closing waits for no disk.
    if (fd >= 0) ::close(fd);
}

// Removes the oldest closed segments until the total fits. With 65 segments of 65536 bytes and a
// cap of 4194304, one goes and the rest fit exactly. It runs at the start and on each roll, so the
// segment being written can exceed the cap meanwhile.
void RecordSink::EnforceCap() {
    std::vector<Segment> segments = SegmentsIn(_directory);
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const Segment& s : segments) total += std::filesystem::file_size(s.path, ec);
    std::uint64_t dropped = 0;
    for (const Segment& s : segments) {
        if (total <= _settings.maxBytes) break;
        if (s.path == _currentPath) continue;
        const std::uintmax_t size = std::filesystem::file_size(s.path, ec);
        // Counted before the file is removed; unreadable lines are not included.
        dropped += ReadLines(s.path).size();
        std::filesystem::remove(s.path, ec);
        // The smaller of the two is subtracted, so the unsigned total cannot wrap below zero.
        total -= std::min(total, size);
    }
    if (dropped == 0) return;
    _dropped += dropped;
    Log::Warning(kSender, "Analytics records over their size cap: the oldest " +
                              std::to_string(dropped) + " dropped (" + std::to_string(_dropped) +
                              " in all)");
}

void RecordSink::SyncLoop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || _dirty; });
        // Stopping comes before pending work, so shutdown starts no new sync.
        if (_stopping) return;
        // Cleared before the sync: a line written during it sets the flag again and brings another
        // round, while several lines waiting together share one sync.
        _dirty = false;
        // The copy stays valid if the caller closes the segment during the sync; the bare number
        // could by then belong to another file.
        const int copy = _fd >= 0 ? ::dup(_fd) : -1;
        // Released for the disk wait, so Write is not held up by it.
        lock.unlock();
        if (copy >= 0) {
            ::fdatasync(copy);
            ::close(copy);
        }
        lock.lock();
    }
}

}  // namespace vell
