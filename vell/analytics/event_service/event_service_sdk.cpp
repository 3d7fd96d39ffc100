/*
 * Chooses which events SDK a provider gets and implements the one that turns calls into records.
 * Make asks the factory held in a process-wide slot, or builds the recording SDK when the slot is
 * empty. The recording SDK keeps only the user id and hands each call to AnalyticsRecords::Write,
 * which needs an open sink to keep it.
 */
#include "vell/analytics/event_service/event_service_sdk.h"

#include "vell/analytics/records/analytics_records.h"
#include "vell/tools/world_bound_state.h"

namespace vell {
namespace {

EventServiceSdk::Factory& FactorySlot() {
    static EventServiceSdk::Factory factory;
    return factory;
}

void ResetFactory() {
    FactorySlot() = nullptr;
}

}  // namespace

// The reset is registered with the factory, so one world's factory does not carry over into the
// next.
void EventServiceSdk::UseFactory(Factory factory) {
    WorldBoundState::ResetAtWorldEnd(&ResetFactory);
    FactorySlot() = std::move(factory);
}

std::unique_ptr<EventServiceSdk> EventServiceSdk::Make() {
    if (FactorySlot()) return FactorySlot()();
    return std::make_unique<RecordingEventServiceSdk>();
}

void RecordingEventServiceSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    AnalyticsRecords::Write(
        AnalyticsRecord{kBackend, "set_collection_enabled", _userId, "", {}}.Add("enabled",
                                                                                 enabled));
}

void RecordingEventServiceSdk::SetUserId(const std::string& userId) {
    // Stored before the write, so this record and later ones carry the new id; records made before
    // the first call carry an empty one.
    _userId = userId;
    AnalyticsRecords::Write(AnalyticsRecord{kBackend, "set_user_id", _userId, "", {}});
}

void RecordingEventServiceSdk::SetUserProperty(const std::string& name, const std::string& value) {
    AnalyticsRecords::Write(
        AnalyticsRecord{kBackend, "set_user_property", _userId, name, {}}.Add("value", value));
}

void RecordingEventServiceSdk::LogEvent(const std::string& name) {
    AnalyticsRecords::Write(AnalyticsRecord{kBackend, "log_event", _userId, name, {}});
}

void RecordingEventServiceSdk::LogEvent(const std::string& name,
                                        const std::vector<EventParameter>& parameters) {
    AnalyticsRecord record{kBackend, "log_event", _userId, name, {}};
    // The visit passes each alternative to Add with its own type, so an integer is not recorded as
    // text.
    for (const EventParameter& p : parameters)
        std::visit([&](const auto& value) { record.Add(p.name, value); }, p.value);
    AnalyticsRecords::Write(record);
}

}  // namespace vell
