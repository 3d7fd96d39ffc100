/*
 * Forwards analytics calls to an EventServiceSdk that the provider owns. The SDK is picked once,
 * in the constructor, so a factory given to EventServiceSdk::UseFactory later does not change a
 * provider already built. Purchases and events have separate entry points, and
 * GetPurchaseParameters exposes the parameter list of a product without changing the provider.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vell/analytics/analytics_provider.h"
#include "vell/analytics/event_service/event_service_config.h"
#include "vell/analytics/event_service/event_service_sdk.h"

namespace vell {

// Events and user properties to the events service, cut to the service's limits (in
// characters) and, as configured, only the important ones.
class EventServiceProvider final : public AnalyticsProviderOf<EventServiceConfig> {
public:
    static constexpr int EventNameMaxLength = 40;
    static constexpr int EventParameterNameMaxLength = 40;
    static constexpr int EventParameterValueMaxLength = 100;
    static constexpr int UserParameterNameMaxLength = 24;
    static constexpr int UserParameterValueMaxLength = 36;

    EventServiceProvider() : _sdk(EventServiceSdk::Make()) {}

    void Activate() override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const AnalyticsValue& value,
                         bool isImportant) override;
    void SetUserProperties(const AnalyticsMap& properties, bool isImportant) override;
    // Accepted and ignored: nothing reaches the SDK, so a property set earlier is not cleared by
    // this call.
    void UnsetUserProperty(const std::string&, bool) override {}
    void TrackPurchaseUnverified(const StoreProduct& product) override;
    void TrackPurchaseVerified(const StoreProduct& product) override;
    void TrackEvent(const std::string& name, const AnalyticsMap* properties,
                    bool isImportant) override;

    std::vector<EventParameter> GetPurchaseParameters(const StoreProduct& product) const;

private:
    std::int64_t GameTime() const;

    // Sole owner: the SDK lives exactly as long as the provider.
    std::unique_ptr<EventServiceSdk> _sdk;
};

}  // namespace vell
