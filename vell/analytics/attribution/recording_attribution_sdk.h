#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "vell/analytics/attribution/attribution_sdk.h"

namespace vell {

// The attribution SDK of builds without the service's own: every call becomes a record of the
// "attribution" backend. Its attribution comes from "Attribution.json" in the records' directory
// (the fields of TrackerAttribution) or from a collector's answer {"attribution": {...}}; the
// advertising id is its own, made once per install. A transaction id seen before is not sent
// again.
class RecordingAttributionSdk final : public AttributionSdk {
public:
    static constexpr const char* kBackend = "attribution";
    static constexpr const char* kAttributionFile = "Attribution.json";
    static constexpr const char* kAdidPrefsKey = "Tracker_Adid";

    RecordingAttributionSdk();
    ~RecordingAttributionSdk() override;

    void Start(const TrackerStartConfig& config, Tracker& tracker) override;
    void AddSessionCallbackParameter(const std::string& name, const std::string& value) override;
    void TrackEvent(const TrackerEvent& event) override;
    std::optional<TrackerAttribution> Attribution() const override { return _attribution; }

    // The attribution in a JSON object; nullopt when it is not one.
    static std::optional<TrackerAttribution> Parse(const std::string& json);

private:
    void OnCollectorAnswer(const std::string& body);

    TrackerStartConfig _config;
    engine::Ref<Tracker> _tracker;
    std::string _adid;
    std::string _userId;
    std::optional<TrackerAttribution> _attribution;
    std::set<std::string> _transactions;
    std::shared_ptr<RecordingAttributionSdk*> _self;
};

}  // namespace vell
