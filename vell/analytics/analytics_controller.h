#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "vell/analytics/analytics_processor.h"
#include "vell/analytics/analytics_provider.h"
#include "vell/analytics/analytics_user_properties.h"
#include "vell/analytics/ianalytics.h"
#include "vell/tools/log.h"
#include "vell/tools/singleton.h"
#include "vell/tools/type_name.h"

namespace vell {

// Fans every event, purchase and user-property change out to the providers, in the order they
// were created. The one processor must exist before the first provider.
class AnalyticsController : public Singleton<AnalyticsController>, public IAnalytics {
public:
    using GetGameTimeCallbackDelegate = std::function<std::int32_t()>;

    AnalyticsController() = default;
    ~AnalyticsController() override;

    // Keeps the game-time source and forwards every user-property change to the providers.
    void Init(GetGameTimeCallbackDelegate getGameTimeCallback);
    // 0 without a game-time source.
    std::int32_t GameTime() const { return _getGameTimeCallback ? _getGameTimeCallback() : 0; }

    template <class T, class... Args>
    T& CreateProcessor(Args&&... args) {
        Log::Info(this, "Create processor " + SimpleTypeName<T>());
        auto processor = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *processor;
        AttachProcessor(std::move(processor));
        return made;
    }

    // Throws std::logic_error before the processor exists; nothing is created then.
    template <class TProvider, class TConfig>
    TProvider& CreateProvider(const TConfig& config) {
        if (!_processor)
            throw std::logic_error("Processor must be created before creating a provider");
        Log::Info(this, "Create provider " + SimpleTypeName<TProvider>());
        auto provider = std::make_unique<TProvider>();
        TProvider& made = *provider;
        made.Init(*this, config);
        if (!_userId.empty()) made.SetUserId(_userId);
        _providers.push_back(std::move(provider));
        return made;
    }

    void SetStoreTaxInPercent(int tax);
    void SetStoreTaxAsMultiplier(double multiplier);

    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const AnalyticsValue& value,
                         bool isImportant) override;
    void SetUserProperties(const AnalyticsMap& properties, bool isImportant) override;
    void UnsetUserProperty(const std::string& name, bool isImportant);
    void TrackEvent(const std::string& name, const AnalyticsMap* properties,
                    bool isImportant) override;
    void TrackPurchaseUnverified(const StoreProduct& product) override;
    void TrackPurchaseVerified(const StoreProduct& product) override;

    void AppendPropertiesToInstallEvent(AnalyticsMap& properties);

    AnalyticsUserProperties& UserProperties() { return _userProperties; }
    const AnalyticsUserProperties& UserProperties() const { return _userProperties; }
    double PriceMultiplier() const { return _priceMultiplier; }
    const std::string& UserId() const { return _userId; }
    const std::vector<std::unique_ptr<AnalyticsProvider>>& Providers() const { return _providers; }

    // How a user id, an advertising id or a token shows in the log: a short one-way tag, the
    // same for the same id, so lines can be matched without the id being readable.
    static std::string Tag(const std::string& id);

private:
    void AttachProcessor(std::unique_ptr<AnalyticsProcessor> processor);

    std::vector<std::unique_ptr<AnalyticsProvider>> _providers;
    GetGameTimeCallbackDelegate _getGameTimeCallback;
    std::unique_ptr<AnalyticsProcessor> _processor;
    std::string _userId;
    AnalyticsUserProperties _userProperties;
    double _priceMultiplier = 0.85;
};

}  // namespace vell
