#pragma once

#include <string>

#include "vell/analytics/analytics_map.h"
#include "vell/analytics/analytics_value.h"
#include "vell/analytics/store_product.h"

namespace vell {

// What the controller and every provider take. An event's properties may be absent (null),
// which is not the same as an empty map.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const AnalyticsValue& value,
                                 bool isImportant) = 0;
    virtual void SetUserProperties(const AnalyticsMap& properties, bool isImportant) = 0;
    virtual void TrackEvent(const std::string& name, const AnalyticsMap* properties,
                            bool isImportant) = 0;
    virtual void TrackPurchaseUnverified(const StoreProduct& product) = 0;
    virtual void TrackPurchaseVerified(const StoreProduct& product) = 0;
};

}  // namespace vell
