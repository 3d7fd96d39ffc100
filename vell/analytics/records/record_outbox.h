#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/net/http_client.h"
#include "vell/analytics/records/record_sink.h"

namespace vell {

// Sends the sink's records to a collector, one closed segment per POST of its JSON lines, oldest
// first. A 2xx answer deletes the segment; a 4xx one drops it with a log line (the collector
// will never take it); a 5xx answer or a network error keeps it and waits longer before the
// next try, doubling up to a cap, less a random part so that many devices do not come back
// together. Records carry ids, so a collector can drop a batch it already has.
class RecordOutbox {
public:
    struct Settings {
        // https:// in a release; empty sends nothing.
        std::string url;
        // A new record waits this long for others to go with it.
        double batchDelaySeconds = 5;
        double firstBackoffSeconds = 2;
        double maxBackoffSeconds = 300;
        double requestTimeoutSeconds = 20;
    };
    // The body of a collector's 2xx answer, for the SDKs that take one (attribution).
    using AnswerCallback = std::function<void(const std::string& body)>;

    RecordOutbox(RecordSink& sink, engine::HttpClient& client, Settings settings);
    ~RecordOutbox();
    RecordOutbox(const RecordOutbox&) = delete;
    RecordOutbox& operator=(const RecordOutbox&) = delete;

    // Called every frame with the real time: starts the next send when one is due.
    void Poll(double now);
    void OnAnswer(AnswerCallback callback) { _onAnswer = std::move(callback); }

    bool Sending() const { return static_cast<bool>(_request); }
    int Failures() const { return _failures; }
    // Real time before which nothing is sent.
    double NextAttemptAt() const { return _nextAttemptAt; }
    std::uint64_t SentCount() const { return _sent; }
    std::uint64_t RefusedCount() const { return _refused; }

private:
    void Send(const std::filesystem::path& segment, double now);
    void Finished(const std::filesystem::path& segment, std::size_t records,
                  const engine::HttpResult& result);

    RecordSink& _sink;
    engine::HttpClient& _client;
    Settings _settings;
    AnswerCallback _onAnswer;
    engine::HttpRequestId _request;
    double _now = 0;
    double _nextAttemptAt = 0;
    // When the oldest record not yet in a closed segment was first seen.
    double _pendingSince = -1;
    int _failures = 0;
    std::uint64_t _sent = 0;
    std::uint64_t _refused = 0;
};

}  // namespace vell
