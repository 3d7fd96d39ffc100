/*
 * Chooses the crash reporter's SDK and implements the one that writes records. Making that one
 * collects the reports earlier runs left on disk; after that, each change of the user id or a key
 * is recorded and then published to CrashHandler. The context is rebuilt whole each time, so at a
 * crash the handler has only to copy finished bytes out.
 */
#include "vell/analytics/crash_reporter/crash_reporter_sdk.h"

#include "vell/analytics/crash_reporter/crash_handler.h"
#include "vell/analytics/records/analytics_records.h"
#include "vell/tools/log.h"
#include "vell/tools/world_bound_state.h"

namespace vell {
namespace {

CrashReporterSdk::Factory& FactorySlot() {
    static CrashReporterSdk::Factory factory;
    return factory;
}

void ResetFactory() {
    FactorySlot() = nullptr;
}

// A line of its own, whatever the text holds.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// "signal: SIGSEGV (11)" gives "SIGSEGV".
std::string SignalOf(const std::string& report) {
    const std::string prefix = "signal: ";
    if (report.rfind(prefix, 0) != 0) return "unknown";
    // In the example the name starts at 8 and the next space is at 15, so 7 characters are taken.
    // With no space or line break after it, the rest of the text is the name.
    const std::size_t end = report.find_first_of(" \n", prefix.size());
    return report.substr(prefix.size(), end == std::string::npos ? end : end - prefix.size());
}

}  // namespace

void CrashReporterSdk::UseFactory(Factory factory) {
    WorldBoundState::ResetAtWorldEnd(&ResetFactory);
    FactorySlot() = std::move(factory);
}

std::unique_ptr<CrashReporterSdk> CrashReporterSdk::Make() {
    if (FactorySlot()) return FactorySlot()();
    return std::make_unique<RecordingCrashReporterSdk>();
}

RecordingCrashReporterSdk::RecordingCrashReporterSdk() {
    // Without a sink there is no directory to search, so nothing is taken or recorded.
    RecordSink* sink = AnalyticsRecords::Sink();
    if (!sink) return;
    for (const CrashHandler::Report& report : CrashHandler::TakeReports(sink->Directory())) {
        Log::Info<RecordingCrashReporterSdk>("A crash report of an earlier run is recorded");
        AnalyticsRecords::Write(
            AnalyticsRecord{kBackend, "crash_report", "", SignalOf(report.text), {}}
                .Add("file", report.fileName)
                .Add("report", report.text));
    }
}

void RecordingCrashReporterSdk::SetUserId(const std::string& userId) {
    _userId = userId;
    AnalyticsRecords::Write(AnalyticsRecord{kBackend, "set_user_id", _userId, "", {}});
    Publish();
}

void RecordingCrashReporterSdk::SetCustomKey(const std::string& name, const std::string& value) {
    _keys.Set(name, value);
    AnalyticsRecords::Write(
        AnalyticsRecord{kBackend, "set_custom_key", _userId, name, {}}.Add("value", value));
    Publish();
}

std::string RecordingCrashReporterSdk::FormatContext(const std::string& userId,
                                                     const AnalyticsMap& keys) {
    std::string text = "user_id: " + OneLine(userId) + "\n";
    // A line break inside a name or value would otherwise start what looks like a new entry: "a",
    // a line break and "b" under key k give "key k: a b".
    for (const auto& [name, value] : keys)
        text += "key " + OneLine(name) + ": " + OneLine(value.ToText()) + "\n";
    return text;
}

void RecordingCrashReporterSdk::Publish() {
    CrashHandler::SetContext(FormatContext(_userId, _keys));
}

}  // namespace vell
