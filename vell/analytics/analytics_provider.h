#pragma once

#include <string>

#include "vell/analytics/ianalytics.h"

namespace vell {

class AnalyticsController;

// Adapts the analytics calls to one backend. Created by the controller, which owns it.
class AnalyticsProvider : public IAnalytics {
public:
    // Keeps the controller, activates, then reports the install if this device never did.
    void Init(AnalyticsController& controller);

    virtual void Activate() = 0;
    virtual void UnsetUserProperty(const std::string& name, bool isImportant) = 0;
    virtual double GetProductLocalizedPrice(const StoreProduct& product) const {
        return product.LocalizedPrice;
    }

    // "<provider class>_InstallSent" in the preference store marks the install as told; the
    // mark is written before the event goes out, so a failure never tells it twice.
    void CheckInstall();
    double GetProductPriceWithoutTax(const StoreProduct& product) const;
    // The store's order id; "unknown" (with an error line) when the receipt does not hold one.
    std::string GetOrderId(const StoreProduct& product) const;

    AnalyticsController* Controller = nullptr;
};

// The form every concrete provider derives from: it carries its configuration asset.
template <class TConfig>
class AnalyticsProviderOf : public AnalyticsProvider {
public:
    using Config_t = TConfig;

    void Init(AnalyticsController& controller, const TConfig& config) {
        Config = &config;
        AnalyticsProvider::Init(controller);
    }

    const TConfig* Config = nullptr;
};

}  // namespace vell
