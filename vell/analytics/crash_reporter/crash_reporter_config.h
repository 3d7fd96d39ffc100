#pragma once

#include "vell/analytics/analytics_config.h"

namespace vell {

class CrashReporterConfig final : public AnalyticsConfig<CrashReporterConfig> {
public:
    // Common (not important) user properties are not passed on.
    bool setOnlyImportantUserProperties = false;

    template <class V>
    void Visit(V& v) {
        v("isEnabled", isEnabled);
        v("setOnlyImportantUserProperties", setOnlyImportantUserProperties);
    }
};

}  // namespace vell
