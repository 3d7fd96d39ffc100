#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "vell/analytics/records/analytics_record.h"

namespace vell {

// The records of the backends' SDKs as JSON lines in numbered segment files of the data
// directory ("analytics-00000001.jsonl", ...). Each line is written to its file before Write
// returns, so a killed process loses nothing it wrote; forcing it to the disk is left to a
// thread of the sink's own, so the caller never waits for the disk. Every start writes a new
// segment; past a size a segment is closed and another begins, and when all of them pass the
// cap the oldest closed ones are dropped (and counted).
class RecordSink {
public:
    struct Settings {
        std::size_t segmentBytes = 64 * 1024;
        std::size_t maxBytes = 4 * 1024 * 1024;
    };

    static constexpr const char* kPrefix = "analytics-";
    static constexpr const char* kSuffix = ".jsonl";

    RecordSink(std::filesystem::path directory, Settings settings);
    ~RecordSink();
    RecordSink(const RecordSink&) = delete;
    RecordSink& operator=(const RecordSink&) = delete;

    // False when the line could not be written (logged once).
    bool Write(const AnalyticsRecord& record);

    // Closes the segment being written, if it holds anything, so that it can be sent whole.
    void Roll();
    // Closed segments, oldest first.
    std::vector<std::filesystem::path> ClosedSegments() const;
    bool HasUnrolledRecords() const { return _currentBytes > 0; }
    void Delete(const std::filesystem::path& segment);

    // The valid lines of a segment; a torn or garbled line is skipped and counted, not the file.
    static std::vector<std::string> ReadLines(const std::filesystem::path& segment,
                                              std::size_t* skipped = nullptr);

    const std::filesystem::path& Directory() const { return _directory; }
    std::uint64_t WrittenCount() const { return _seq; }
    std::uint64_t DroppedCount() const { return _dropped; }
    const std::string& RunId() const { return _runId; }

private:
    bool OpenNext();
    void CloseCurrent();
    void EnforceCap();
    void SyncLoop();

    std::filesystem::path _directory;
    Settings _settings;
    std::string _runId;
    std::uint64_t _seq = 0;
    std::uint64_t _dropped = 0;
    std::uint64_t _nextNumber = 1;
    std::filesystem::path _currentPath;
    std::size_t _currentBytes = 0;
    bool _writeFailed = false;

    // The descriptor the sync thread copies; guarded, but never held across a disk wait.
    std::mutex _mutex;
    std::condition_variable _wake;
    int _fd = -1;
    bool _dirty = false;
    bool _stopping = false;
    std::thread _syncThread;
};

}  // namespace vell
