#pragma once

#include <string>

#include "vell/analytics/analytics_map.h"
#include "vell/analytics/analytics_user_properties.h"
#include "vell/analytics/store_product.h"
#include "vell/tools/multicast.h"

namespace vell {

// Turns an application's happenings into analytics events and user properties. It never talks
// to the providers: what it tracks goes out through its events, which the controller forwards.
class AnalyticsProcessor {
public:
    virtual ~AnalyticsProcessor() = default;

    // Keeps the properties, then collects them and subscribes to what it reports.
    void Init(AnalyticsUserProperties& userProperties);

    virtual void CollectAllUserProperties() = 0;
    virtual void SubscribeForEvents() = 0;
    virtual void AppendPropertiesToInstallEvent(AnalyticsMap& properties) = 0;

    Multicast<const StoreProduct&> PurchaseUnverifiedTrackedEvent;
    Multicast<const StoreProduct&> PurchaseVerifiedTrackedEvent;
    Multicast<const std::string&, const AnalyticsMap*, bool> EventTrackedEvent;

protected:
    void TrackEvent(const std::string& name, const AnalyticsMap* properties, bool isImportant) {
        EventTrackedEvent.Raise(name, properties, isImportant);
    }
    void TrackPurchaseUnverified(const StoreProduct& product) {
        PurchaseUnverifiedTrackedEvent.Raise(product);
    }
    void TrackPurchaseVerified(const StoreProduct& product) {
        PurchaseVerifiedTrackedEvent.Raise(product);
    }

    AnalyticsUserProperties* UserProperties = nullptr;
};

}  // namespace vell
