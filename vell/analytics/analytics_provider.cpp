/*
 * Gives providers their common start-up, the once-only install report, the price after tax and the
 * order id from a store receipt. Init sets the controller before Activate so that an override can
 * use it, and activates before the install check because that check already sends an event.
 */
#include "vell/analytics/analytics_provider.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <typeinfo>

#include "engine/platform/device.h"
#include "engine/platform/preference_store.h"
#include "vell/analytics/analytics_controller.h"
#include "vell/analytics/analytics_names.h"
#include "vell/analytics/install_mode_name.h"
#include "vell/tools/player_prefs.h"
#include "vell/tools/type_name.h"

namespace vell {
namespace {

// Parses an object that is itself kept as text inside a JSON string. Exceptions are off, so
// malformed text yields a discarded value; that, a non-string and a non-object all end as nullopt.
std::optional<nlohmann::json> Decode(const nlohmann::json& text) {
    if (!text.is_string()) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(text.get<std::string>(), nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

}  // namespace

void AnalyticsProvider::Init(AnalyticsController& controller) {
    Controller = &controller;
    Activate();
    CheckInstall();
}

void AnalyticsProvider::CheckInstall() {
    // typeid of *this names the concrete class, so each provider class has a mark of its own.
    const std::string key = SimpleTypeName(typeid(*this)) + "_InstallSent";
    engine::PreferenceStore* store = PlayerPrefs::Store();
    if (!store) {
        Log::Warning(this, "No preference store: the install is not reported");
        return;
    }
    if (store->HasKey(key)) return;
    store->SetInt(key, 1);
    AnalyticsMap properties{
        {AnalyticsPropertyName::InstallSource, AnalyticsValue(engine::Device::InstallerName())},
        {AnalyticsPropertyName::InstallMode,
         AnalyticsValue::Object{std::string(InstallModeName(engine::Device::InstallMode()))}}};
    if (Controller) Controller->AppendPropertiesToInstallEvent(properties);
    // Sent by this provider alone, not through the controller, so the others do not get a second
    // install.
    TrackEvent(AnalyticsEventName::Install, &properties, true);
}

// With the controller's initial multiplier of 0.85 a price of 10 gives 8.5.
double AnalyticsProvider::GetProductPriceWithoutTax(const StoreProduct& product) const {
    return GetProductLocalizedPrice(product) * (Controller ? Controller->PriceMultiplier() : 1.0);
}

// The id sits three layers deep: the receipt's "Payload" is text holding an object, whose "json"
// is again text holding the object with "orderId".
std::string AnalyticsProvider::GetOrderId(const StoreProduct& product) const {
    const std::optional<nlohmann::json> receipt = Decode(product.Receipt);
    const auto unknown = [this] {
        Log::Error(this, "No product receipt");
        return std::string("unknown");
    };
    if (!receipt) return unknown();
    const auto store = receipt->find("Store");
    // A receipt that names another store, or none, is answered with the transaction id.
    if (store == receipt->end() || *store != "GooglePlay") return product.TransactionId;
    const auto payload = receipt->find("Payload");
    if (payload == receipt->end()) return unknown();
    const std::optional<nlohmann::json> decoded = Decode(*payload);
    if (!decoded) return unknown();
    const auto json = decoded->find("json");
    if (json == decoded->end()) return unknown();
    const std::optional<nlohmann::json> purchase = Decode(*json);
    if (!purchase) return unknown();
    const auto orderId = purchase->find("orderId");
    if (orderId == purchase->end() || !orderId->is_string()) return unknown();
    return orderId->get<std::string>();
}

}  // namespace vell
