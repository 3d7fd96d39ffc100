#pragma once

#include <string>
#include <vector>

#include "vell/analytics/analytics_config.h"
#include "vell/analytics/attribution/attribution_sdk.h"

namespace vell {

// An analytics event forwarded to the attribution service, under its token there.
struct EventToken {
    std::string eventName;
    std::string token;

    template <class V>
    void Visit(V& v) {
        v("eventName", eventName);
        v("token", token);
    }
};

class AttributionProviderConfig final : public AnalyticsConfig<AttributionProviderConfig> {
public:
    std::string appToken;
    std::string purchaseUnverifiedToken;
    std::string purchaseVerifiedToken;
    std::vector<EventToken> eventTokens;
    // The service's sandbox instead of production.
    bool isTest = false;
    TrackerLogLevel trackerLogLevel = TrackerLogLevel::Info;
    // Seconds before the first attribution query.
    int getAttributionDelay = 10;

    template <class V>
    void Visit(V& v) {
        v("isEnabled", isEnabled);
        v("appToken", appToken);
        v("purchaseUnverifiedToken", purchaseUnverifiedToken);
        v("purchaseVerifiedToken", purchaseVerifiedToken);
        v("eventTokens", eventTokens);
        v("isTest", isTest);
        v("trackerLogLevel", trackerLogLevel);
        v("getAttributionDelay", getAttributionDelay);
    }
};

}  // namespace vell
