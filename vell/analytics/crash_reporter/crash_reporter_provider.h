#pragma once

#include <memory>
#include <string>

#include "vell/analytics/analytics_provider.h"
#include "vell/analytics/crash_reporter/crash_reporter_config.h"
#include "vell/analytics/crash_reporter/crash_reporter_sdk.h"

namespace vell {

// The user id and the user properties, as custom keys, on every crash report. No events, no
// purchases; an unset property keeps its last value at the reporter.
class CrashReporterProvider final : public AnalyticsProviderOf<CrashReporterConfig> {
public:
    CrashReporterProvider() : _sdk(CrashReporterSdk::Make()) {}

    void Activate() override;
    void SetUserId(const std::string& userId) override { _sdk->SetUserId(userId); }
    void SetUserProperty(const std::string& name, const AnalyticsValue& value,
                         bool isImportant) override;
    void SetUserProperties(const AnalyticsMap& properties, bool isImportant) override;
    void UnsetUserProperty(const std::string&, bool) override {}
    void TrackPurchaseUnverified(const StoreProduct&) override {}
    void TrackPurchaseVerified(const StoreProduct&) override {}
    void TrackEvent(const std::string&, const AnalyticsMap*, bool) override {}

private:
    std::unique_ptr<CrashReporterSdk> _sdk;
};

}  // namespace vell
