/*
 * Turns analytics calls into calls on the event service's SDK, cutting names and texts to its
 * length limits. Two config switches hold back common properties and common events; purchases are
 * not subject to them. Activate turns collection on and replays the user properties the controller
 * already holds. Game time, also read from the controller, is added to purchases and to events
 * that come with a property map.
 */
#include "vell/analytics/event_service/event_service_provider.h"

#include "vell/analytics/analytics_controller.h"
#include "vell/analytics/analytics_names.h"
#include "vell/tools/string_utils.h"

namespace vell {

std::int64_t EventServiceProvider::GameTime() const {
    return Controller ? Controller->GameTime() : 0;
}

void EventServiceProvider::Activate() {
    // Comes before the properties are sent, and happens even without a controller.
    _sdk->SetAnalyticsCollectionEnabled(true);
    if (!Controller) return;
    SetUserProperties(Controller->UserProperties().ImportantProperties(), true);
    SetUserProperties(Controller->UserProperties().CommonProperties(), false);
}

void EventServiceProvider::SetUserId(const std::string& userId) {
    _sdk->SetUserId(userId);
}

void EventServiceProvider::SetUserProperty(const std::string& name, const AnalyticsValue& value,
                                           bool isImportant) {
    if (!isImportant && Config->setOnlyImportantUserProperties) return;
    _sdk->SetUserProperty(StringUtils::Truncate(name, UserParameterNameMaxLength),
                          StringUtils::Truncate(value.ToText(), UserParameterValueMaxLength));
}

void EventServiceProvider::SetUserProperties(const AnalyticsMap& properties, bool isImportant) {
    // Spares the loop when nothing would pass; SetUserProperty makes the same test for single
    // calls.
    if (!isImportant && Config->setOnlyImportantUserProperties) return;
    for (const auto& [name, value] : properties) SetUserProperty(name, value, isImportant);
}

void EventServiceProvider::TrackEvent(const std::string& name, const AnalyticsMap* properties,
                                      bool isImportant) {
    if (!isImportant && Config->trackOnlyImportantEvents) return;
    const std::string cut = StringUtils::Truncate(name, EventNameMaxLength);
    // A null map sends the bare event, without even the game time; an empty map still sends the
    // game time.
    if (!properties) {
        _sdk->LogEvent(cut);
        return;
    }
    std::vector<EventParameter> parameters;
    // One place more, for the game time added after the loop.
    parameters.reserve(properties->Size() + 1);
    for (const auto& [key, value] : *properties) {
        EventParameter p{StringUtils::Truncate(key, EventParameterNameMaxLength), {}};
        // Integers and doubles stay numbers, so 3 goes out as 3 and not as "3"; the other kinds go
        // out as text, cut to the limit.
        if (value.IsInteger())
            p.value = value.AsInteger();
        else if (value.GetKind() == AnalyticsValue::Kind::Double)
            p.value = value.AsDouble();
        else
            p.value = StringUtils::Truncate(value.ToText(), EventParameterValueMaxLength);
        parameters.push_back(std::move(p));
    }
    parameters.push_back({AnalyticsPropertyName::GameTime, GameTime()});
    _sdk->LogEvent(cut, parameters);
}

// Sends the same parameters as a verified purchase; only the event name tells the two apart.
void EventServiceProvider::TrackPurchaseUnverified(const StoreProduct& product) {
    _sdk->LogEvent(AnalyticsEventName::PurchaseUnverified, GetPurchaseParameters(product));
}

void EventServiceProvider::TrackPurchaseVerified(const StoreProduct& product) {
    _sdk->LogEvent(AnalyticsEventName::Purchase, GetPurchaseParameters(product));
}

std::vector<EventParameter> EventServiceProvider::GetPurchaseParameters(
    const StoreProduct& product) const {
    return {{EventServiceSdk::ParameterPrice, GetProductPriceWithoutTax(product)},
            {EventServiceSdk::ParameterCurrency, product.IsoCurrencyCode},
            {EventServiceSdk::ParameterTransactionId, product.TransactionId},
            {EventServiceSdk::ParameterItemId, product.ProductId},
            {AnalyticsPropertyName::OrderId, GetOrderId(product)},
            {AnalyticsPropertyName::GameTime, GameTime()}};
}

}  // namespace vell
