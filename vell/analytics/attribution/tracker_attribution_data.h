/*
 * Bundles the SDK's raw attribution with a campaign and a network as plain strings, which in the
 * raw data may be absent; the campaign goes to the base class and the rest is kept here.
 */
#pragma once

#include <string>

#include "vell/analytics/analytics_attribution_data.h"
#include "vell/analytics/attribution/attribution_sdk.h"

namespace vell {

class TrackerAttributionData final : public AnalyticsAttributionData {
public:
    TrackerAttributionData(TrackerAttribution rawData, std::string campaign, std::string network,
                           bool isCallback)
        : AnalyticsAttributionData(std::move(campaign)),
          RawData(std::move(rawData)),
          Network(std::move(network)),
          IsCallback(isCallback) {}

    TrackerAttribution RawData;
    std::string Network;
    // From the SDK's change notification rather than asked for.
    bool IsCallback;
};

}  // namespace vell
