#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "vell/analytics/analytics_provider.h"
#include "vell/analytics/attribution/attribution_provider_config.h"
#include "vell/analytics/attribution/attribution_sdk.h"
#include "vell/analytics/attribution/tracker.h"
#include "vell/analytics/attribution/tracker_attribution_data.h"
#include "vell/tools/multicast.h"

namespace vell {

// Reports the install, purchases and the events that have a token to the attribution service,
// and turns its attribution into user properties, a one-time "Attribution" event and a
// notification.
class AttributionProvider final : public AnalyticsProviderOf<AttributionProviderConfig> {
public:
    using AttributionGotDelegate = Delegate<const TrackerAttributionData&>;
    static constexpr const char* AttributionSentPrefsKey = "Tracker_AttributionSent";

    // Told every attribution processed. Belongs to the current engine world.
    static Multicast<const TrackerAttributionData&>& AttributionGotEvent();

    AttributionProvider();
    ~AttributionProvider() override;

    void Activate() override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string&, const AnalyticsValue&, bool) override {}
    void SetUserProperties(const AnalyticsMap&, bool) override {}
    void UnsetUserProperty(const std::string&, bool) override {}
    void TrackPurchaseUnverified(const StoreProduct& product) override;
    void TrackPurchaseVerified(const StoreProduct& product) override;
    void TrackEvent(const std::string& name, const AnalyticsMap* properties,
                    bool isImportant) override;

    TrackerEvent CreateEvent(const std::string& eventToken) const;
    void GetAttribution();
    void OnAttributionChanged(const TrackerAttribution& attribution);
    void ProcessAttribution(const TrackerAttribution& attribution, bool isCallback);

    AttributionSdk& Sdk() { return *_sdk; }

private:
    std::map<std::string, std::string> _eventTokensByName;
    std::string _userId;
    std::unique_ptr<AttributionSdk> _sdk;
    engine::Ref<Tracker> _tracker;
    // Callbacks hold it weakly: one that comes after the provider went does nothing.
    std::shared_ptr<AttributionProvider*> _self;
};

}  // namespace vell
