/*
 * Writes attribution calls as records and finds the attribution itself, from a file or a
 * collector's answer. UseFactory and Make decide which SDK a provider gets. Start comes first: it
 * keeps the config and tracker, settles the advertising id, reads the file and subscribes to
 * answers. An answer replaces the attribution and reaches attributionChanged through a post to the
 * tracker. Delayed callbacks hold a weak pointer to _self, so they do nothing once the SDK is
 * gone.
 */
#include "vell/analytics/attribution/recording_attribution_sdk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/platform/preference_store.h"
#include "vell/analytics/attribution/tracker.h"
#include "vell/analytics/records/analytics_records.h"
#include "vell/tools/log.h"
#include "vell/tools/player_prefs.h"
#include "vell/tools/world_bound_state.h"

namespace vell {
namespace {

AttributionSdk::Factory& FactorySlot() {
    static AttributionSdk::Factory factory;
    return factory;
}

void ResetFactory() {
    FactorySlot() = nullptr;
}

// A value of another type counts as absent: {"network": 5} leaves network unset and the other
// fields are still read.
std::optional<std::string> Field(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// An "adid" in the JSON is not read; Start and OnCollectorAnswer put this SDK's own id in
// afterwards. An empty object gives an attribution without fields, not nullopt.
std::optional<TrackerAttribution> FromJson(const nlohmann::json& object) {
    if (!object.is_object()) return std::nullopt;
    TrackerAttribution a;
    a.network = Field(object, "network");
    a.adgroup = Field(object, "adgroup");
    a.campaign = Field(object, "campaign");
    a.creative = Field(object, "creative");
    a.clickLabel = Field(object, "clickLabel");
    a.trackerName = Field(object, "trackerName");
    a.socialInstallReferrer = Field(object, "socialInstallReferrer");
    return a;
}

}  // namespace

void AttributionSdk::UseFactory(Factory factory) {
    WorldBoundState::ResetAtWorldEnd(&ResetFactory);
    FactorySlot() = std::move(factory);
}

std::unique_ptr<AttributionSdk> AttributionSdk::Make() {
    if (FactorySlot()) return FactorySlot()();
    return std::make_unique<RecordingAttributionSdk>();
}

RecordingAttributionSdk::RecordingAttributionSdk()
    : _self(std::make_shared<RecordingAttributionSdk*>(this)) {}

RecordingAttributionSdk::~RecordingAttributionSdk() = default;

std::optional<TrackerAttribution> RecordingAttributionSdk::Parse(const std::string& json) {
    // The false turns exceptions off: malformed or empty text gives a discarded value instead.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return FromJson(parsed);
}

void RecordingAttributionSdk::Start(const TrackerStartConfig& config, Tracker& tracker) {
    _config = config;
    _tracker = engine::Ref<Tracker>(&tracker);
    engine::PreferenceStore* store = PlayerPrefs::Store();
    _adid = store ? store->GetString(kAdidPrefsKey) : std::string();
    // An empty or malformed id is replaced and saved, so that later runs find the same one.
    // Without a store the new id lasts only as long as this object.
    if (!engine::Device::IsUuid(_adid)) {
        _adid = engine::Device::NewUuid();
        if (store) store->SetString(kAdidPrefsKey, _adid);
    }
    AnalyticsRecord record{kBackend, "start", _userId, config.appToken, {}};
    record.Add("environment",
               config.environment == TrackerEnvironment::Sandbox ? "sandbox" : "production");
    AnalyticsRecords::Write(record);

    if (RecordSink* sink = AnalyticsRecords::Sink()) {
        const std::filesystem::path file = sink->Directory() / kAttributionFile;
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            std::ifstream in(file, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
            _attribution = Parse(text);
            if (!_attribution)
                Log::Warning<RecordingAttributionSdk>(std::string(kAttributionFile) +
                                                      " is not a JSON object: no attribution");
        }
    }
    // Comes after the id is settled above. An attribution from the file is only kept for
    // Attribution(); attributionChanged is not called for it.
    if (_attribution) _attribution->adid = _adid;
    std::weak_ptr<RecordingAttributionSdk*> self = _self;
    AnalyticsRecords::OnCollectorAnswer([self](const std::string& body) {
        if (auto alive = self.lock()) (*alive)->OnCollectorAnswer(body);
    });
}

void RecordingAttributionSdk::OnCollectorAnswer(const std::string& body) {
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return;
    const auto it = parsed.find("attribution");
    if (it == parsed.end()) return;
    std::optional<TrackerAttribution> attribution = FromJson(*it);
    if (!attribution) {
        Log::Warning<RecordingAttributionSdk>("The collector's attribution is not an object");
        return;
    }
    attribution->adid = _adid;
    _attribution = attribution;
    Tracker* tracker = _tracker.Get();
    if (!tracker || !_config.attributionChanged) return;
    std::weak_ptr<RecordingAttributionSdk*> self = _self;
    // The post runs on a later frame, when the SDK may be gone, hence the second lock. The
    // attribution is copied in, so a newer answer does not change what this call reports.
    tracker->Post([self, attribution = *attribution] {
        if (auto alive = self.lock()) (*alive)->_config.attributionChanged(attribution);
    });
}

void RecordingAttributionSdk::AddSessionCallbackParameter(const std::string& name,
                                                          const std::string& value) {
    // The user id is on every record anyway.
    if (name == "UserId") _userId = value;
    // Built after the id is updated, so the record that announces a new user already carries it.
    AnalyticsRecord record{kBackend, "session_parameter", _userId, name, {}};
    record.Add("value", value);
    AnalyticsRecords::Write(record);
}

void RecordingAttributionSdk::TrackEvent(const TrackerEvent& event) {
    // insert gives false for an id already in the set, and the whole event is dropped, even under
    // another token. Of two events with id "T1" the first is recorded and the second returns here.
    // Events with an empty id skip the test.
    if (!event.transactionId.empty() && !_transactions.insert(event.transactionId).second) {
        Log::Info<RecordingAttributionSdk>("A repeated transaction is not sent again");
        return;
    }
    AnalyticsRecord record{kBackend, "event", _userId, event.token, {}};
    for (const auto& [name, value] : event.callbackParameters) record.Add(name, value);
    // The test is for presence, so a revenue of 0 is still recorded; the currency goes out only
    // with a revenue.
    if (event.revenue) {
        record.Add("revenue", *event.revenue);
        record.Add("currency", event.currency);
    }
    if (!event.transactionId.empty()) record.Add("transaction_id", event.transactionId);
    AnalyticsRecords::Write(record);
}

}  // namespace vell
