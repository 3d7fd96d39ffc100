/*
 * Passes analytics calls on to the providers, each of which gets the same call in list order.
 * Changes to the shared user properties arrive through the handlers set up in Init, and events and
 * purchases from the processor through those set up in AttachProcessor; both end in the same
 * public methods that callers may use directly. Without providers, the tracking calls only log.
 */
#include "vell/analytics/analytics_controller.h"

#include <fmt/format.h>

#include "vell/analytics/id_tag.h"

namespace vell {

// Clearing by hand fixes the order of teardown, whatever the order in which the class declares its
// members.
AnalyticsController::~AnalyticsController() {
    // The providers and processor go first: they may still hold the properties' subscriptions.
    _providers.clear();
    _processor.reset();
}

// From here on, changes to _userProperties reach the providers. The handlers capture `this`, so
// the controller must not move while they are subscribed.
void AnalyticsController::Init(GetGameTimeCallbackDelegate getGameTimeCallback) {
    _getGameTimeCallback = std::move(getGameTimeCallback);
    _userProperties.PropertySetEvent.Add(
        {this, [this](const std::string& name, const AnalyticsValue& value, bool isImportant) {
             SetUserProperty(name, value, isImportant);
         }});
    _userProperties.PropertiesSetEvent.Add(
        {this, [this](const AnalyticsMap& properties, bool isImportant) {
             SetUserProperties(properties, isImportant);
         }});
    _userProperties.PropertyUnsetEvent.Add(
        {this, [this](const std::string& name, bool isImportant) {
             UnsetUserProperty(name, isImportant);
         }});
}

// Takes ownership of the processor, which must not be null as it is used at once.
void AnalyticsController::AttachProcessor(std::unique_ptr<AnalyticsProcessor> processor) {
    _processor = std::move(processor);
    _processor->EventTrackedEvent.Add(
        {this, [this](const std::string& name, const AnalyticsMap* properties, bool isImportant) {
             TrackEvent(name, properties, isImportant);
         }});
    _processor->PurchaseUnverifiedTrackedEvent.Add(
        {this, [this](const StoreProduct& product) { TrackPurchaseUnverified(product); }});
    _processor->PurchaseVerifiedTrackedEvent.Add(
        {this, [this](const StoreProduct& product) { TrackPurchaseVerified(product); }});
    // Comes after the subscriptions, so that an event raised during the processor's Init already
    // reaches the providers.
    _processor->Init(_userProperties);
}

// Turns the tax into the share of the price that is left: 30 gives (100 - 30) / 100.0 = 0.7.
// Dividing by 100.0 keeps the fraction that integer division would drop.
void AnalyticsController::SetStoreTaxInPercent(int tax) {
    Log::Info(this, fmt::format("Set store tax {}", tax));
    _priceMultiplier = (100 - tax) / 100.0;
}

// Expects the share that is left, not the tax: 0.7 for a tax of 30 percent. Both setters write the
// same field, so the later call wins.
void AnalyticsController::SetStoreTaxAsMultiplier(double multiplier) {
    Log::Info(this, "Set store price multiplier " + AnalyticsValue(multiplier).ToText());
    _priceMultiplier = multiplier;
}

void AnalyticsController::SetUserId(const std::string& userId) {
    // The log gets the id as passed through IdTag, while the providers receive it unchanged.
    Log::Info(this, "Set userId " + Tag(userId));
    _userId = userId;
    for (auto& provider : _providers) provider->SetUserId(userId);
}

void AnalyticsController::SetUserProperty(const std::string& name, const AnalyticsValue& value,
                                          bool isImportant) {
    for (auto& provider : _providers) provider->SetUserProperty(name, value, isImportant);
}

void AnalyticsController::SetUserProperties(const AnalyticsMap& properties, bool isImportant) {
    for (auto& provider : _providers) provider->SetUserProperties(properties, isImportant);
}

void AnalyticsController::UnsetUserProperty(const std::string& name, bool isImportant) {
    for (auto& provider : _providers) provider->UnsetUserProperty(name, isImportant);
}

// The properties pointer is handed on as it came, null included, so providers have to cope with an
// event without properties.
void AnalyticsController::TrackEvent(const std::string& name, const AnalyticsMap* properties,
                                     bool isImportant) {
    Log::Info(this, "Track event " + name);
    for (auto& provider : _providers) provider->TrackEvent(name, properties, isImportant);
}

void AnalyticsController::TrackPurchaseUnverified(const StoreProduct& product) {
    Log::Info(this, "Track purchase unverified " + product.ProductId);
    for (auto& provider : _providers) provider->TrackPurchaseUnverified(product);
}

void AnalyticsController::TrackPurchaseVerified(const StoreProduct& product) {
    Log::Info(this, "Track purchase verified " + product.ProductId);
    for (auto& provider : _providers) provider->TrackPurchaseVerified(product);
}

// Leaves the map untouched while no processor is attached.
void AnalyticsController::AppendPropertiesToInstallEvent(AnalyticsMap& properties) {
    if (_processor) _processor->AppendPropertiesToInstallEvent(properties);
}

std::string AnalyticsController::Tag(const std::string& id) {
    return IdTag(id);
}

}  // namespace vell
