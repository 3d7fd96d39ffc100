/*
 * Drives the upload of closed segments, one request at a time. Poll decides whether a send is due,
 * rolling the open segment once its records have waited long enough; Send builds the request and
 * Finished settles the segment's fate. A segment's file stays on disk until an answer settles it,
 * so a stop in between loses nothing but may send it twice. The sink and the client are borrowed
 * and must outlive the outbox.
 */
#include "vell/analytics/records/record_outbox.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vell/analytics/records/os_random.h"
#include "vell/tools/log.h"

namespace vell {
namespace {
constexpr const char* kSender = "RecordOutbox";
}  // namespace

RecordOutbox::RecordOutbox(RecordSink& sink, engine::HttpClient& client, Settings settings)
    : _sink(sink), _client(client), _settings(std::move(settings)) {}

RecordOutbox::~RecordOutbox() {
    // The request's callback holds this object, so it must not run after destruction.
    if (_request) _client.Cancel(_request);
}

void RecordOutbox::Poll(double now) {
    _now = now;
    // A running request blocks the next, which keeps the order and stops a segment from being sent
    // twice at once.
    if (_settings.url.empty() || _request || now < _nextAttemptAt) return;
    std::vector<std::filesystem::path> closed = _sink.ClosedSegments();
    if (closed.empty()) {
        if (!_sink.HasUnrolledRecords()) {
            _pendingSince = -1;
            return;
        }
        // The wait starts at the first Poll that sees unrolled records: seen at 100 with a delay
        // of 5, they are rolled at 105. Segments already closed skip this wait.
        if (_pendingSince < 0) _pendingSince = now;
        if (now - _pendingSince < _settings.batchDelaySeconds) return;
        _sink.Roll();
        _pendingSince = -1;
        closed = _sink.ClosedSegments();
        // Rolling enforces the size cap, which can remove even the segment just closed.
        if (closed.empty()) return;
    }
    Send(closed.front(), now);
}

void RecordOutbox::Send(const std::filesystem::path& segment, double now) {
    std::size_t skipped = 0;
    const std::vector<std::string> lines = RecordSink::ReadLines(segment, &skipped);
    if (skipped > 0)
        Log::Warning(kSender, std::to_string(skipped) + " unreadable record line(s) skipped in " +
                                  segment.filename().string());
    // A segment without one valid line is deleted unsent; left in place, it would stay first in
    // the queue and block the others.
    if (lines.empty()) {
        _sink.Delete(segment);
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = _settings.url;
    request.headers.push_back({"Content-Type", "application/x-ndjson"});
    request.timeoutSeconds = _settings.requestTimeoutSeconds;
    for (const std::string& line : lines) {
        request.body += line;
        request.body += '\n';
    }
    const std::size_t count = lines.size();
    _nextAttemptAt = now;
    _request = _client.Send(
        std::move(request),
        [this, segment, count](const engine::HttpResult& r) { Finished(segment, count, r); });
}

void RecordOutbox::Finished(const std::filesystem::path& segment, std::size_t records,
                            const engine::HttpResult& result) {
    // Cleared first, so the next Poll may send again and the destructor does not cancel a finished
    // request.
    _request = {};
    if (!result.networkError && result.status >= 200 && result.status < 300) {
        _sink.Delete(segment);
        _sent += records;
        _failures = 0;
        if (_onAnswer && !result.body.empty()) _onAnswer(result.body);
        return;
    }
    if (!result.networkError && result.status >= 400 && result.status < 500) {
        _sink.Delete(segment);
        _refused += records;
        _failures = 0;
        Log::Warning(kSender, "The collector refused " + std::to_string(records) +
                                  " record(s) with status " + std::to_string(result.status) +
                                  ": dropped");
        return;
    }
    // Any other outcome ends here, a 3xx status included, and the segment stays for another try.
    ++_failures;
    // With the default 2 and 300 seconds, the first failure gives 2, the second 4, the eighth 256
    // and the ninth 300 instead of 512. The exponent stops at 30 to keep the power bounded.
    const double full =
        std::min(_settings.maxBackoffSeconds,
                 _settings.firstBackoffSeconds * std::pow(2.0, std::min(_failures - 1, 30)));
    // Between half and the whole of the wait.
    const double wait = full * (0.5 + 0.5 * OsRandomUnit());
    // Counted from the last Poll, as the result brings no time of its own.
    _nextAttemptAt = _now + wait;
    Log::Info(kSender, "Records kept for a later try: " +
                           (result.networkError ? std::string("no answer")
                                                : "status " + std::to_string(result.status)));
}

}  // namespace vell
