#pragma once

#include <filesystem>
#include <memory>

#include "vell/analytics/records/analytics_record.h"
#include "vell/analytics/records/record_outbox.h"
#include "vell/analytics/records/record_sink.h"

namespace vell {

// Where the backends' SDKs put their records: the sink of the current world's data directory,
// and the outbox that sends them when a collector is named. Without an open sink records are
// dropped (with one warning). The state belongs to the current engine world.
class AnalyticsRecords {
public:
    struct Settings {
        RecordSink::Settings sink;
        // An empty url: records stay in the data directory.
        RecordOutbox::Settings outbox;
    };

    // A second Open in one world replaces the first.
    static void Open(const std::filesystem::path& directory, Settings settings);
    static bool IsOpen();
    static void Write(const AnalyticsRecord& record);

    static RecordSink* Sink();
    // Null when no collector is named.
    static RecordOutbox* Outbox();
    // Told the body of every 2xx answer of the collector.
    static void OnCollectorAnswer(RecordOutbox::AnswerCallback callback);

private:
    static void Reset();
};

}  // namespace vell
