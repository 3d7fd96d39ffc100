#pragma once

#include "vell/analytics/analytics_config.h"

namespace vell {

class EventServiceConfig final : public AnalyticsConfig<EventServiceConfig> {
public:
    // Common (not important) user properties and events are not sent.
    bool setOnlyImportantUserProperties = true;
    bool trackOnlyImportantEvents = true;

    template <class V>
    void Visit(V& v) {
        v("isEnabled", isEnabled);
        v("setOnlyImportantUserProperties", setOnlyImportantUserProperties);
        v("trackOnlyImportantEvents", trackOnlyImportantEvents);
    }
};

}  // namespace vell
