/*
 * Carries the controller's calls to the attribution SDK and the SDK's answers back. Activate fills
 * the token table, creates the tracker component and starts the SDK; it needs Config and
 * Controller, which Init sets beforehand. Events and purchases then go out on top of CreateEvent,
 * while an attribution comes in by the change callback or by a delayed query. Both ways meet in
 * ProcessAttribution.
 */
#include "vell/analytics/attribution/attribution_provider.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/platform/preference_store.h"
#include "vell/analytics/analytics_controller.h"
#include "vell/analytics/analytics_names.h"
#include "vell/analytics/id_tag.h"
#include "vell/tools/log.h"
#include "vell/tools/player_prefs.h"
#include "vell/tools/timed_routines.h"
#include "vell/tools/world_bound_state.h"

namespace vell {
namespace {

using Event = Multicast<const TrackerAttributionData&>;

// Held by pointer so that the event can be dropped with all its subscriptions and built anew on
// the next use.
std::unique_ptr<Event>& EventSlot() {
    static std::unique_ptr<Event> event;
    return event;
}

void ResetEvent() {
    EventSlot().reset();
}

std::string Text(const std::optional<std::string>& value) {
    return value.value_or(std::string());
}

}  // namespace

// The reference is dead once ResetEvent has run, so ask again rather than keep it across worlds.
// Subscriptions made before the reset are gone too.
Multicast<const TrackerAttributionData&>& AttributionProvider::AttributionGotEvent() {
    WorldBoundState::ResetAtWorldEnd(&ResetEvent);
    if (!EventSlot()) EventSlot() = std::make_unique<Event>();
    return *EventSlot();
}

// _self owns only a small cell holding the raw this. The provider itself still belongs to the
// controller.
AttributionProvider::AttributionProvider()
    : _sdk(AttributionSdk::Make()), _self(std::make_shared<AttributionProvider*>(this)) {}

AttributionProvider::~AttributionProvider() {
    // Dropped first, so a callback that runs while the tracker is being destroyed already finds
    // its weak pointer expired.
    _self.reset();
    if (Tracker* tracker = _tracker.Get(); tracker && engine::World::HasCurrent())
        engine::World::Current().Destroy(tracker->OwnerPtr());
}

void AttributionProvider::Activate() {
    // A name listed twice keeps its last token.
    for (const EventToken& entry : Config->eventTokens)
        _eventTokensByName[entry.eventName] = entry.token;

    engine::World& world = engine::World::Current();
    engine::SceneObject* object = engine::SceneObject::Create("Tracker", world.PersistentScene());
    // The service's business, never the simulation's.
    object->SetPresentation(true);
    Tracker* tracker = object->AddComponent<Tracker>();
    _tracker = engine::Ref<Tracker>(tracker);

    // A shared copy in the callbacks would keep the cell alive and lead them to a deleted
    // provider.
    std::weak_ptr<AttributionProvider*> self = _self;
    TrackerStartConfig start;
    start.appToken = Config->appToken;
    start.environment =
        Config->isTest ? TrackerEnvironment::Sandbox : TrackerEnvironment::Production;
    start.logLevel = Config->trackerLogLevel;
    start.attributionChanged = [self](const TrackerAttribution& attribution) {
        if (auto alive = self.lock()) (*alive)->OnAttributionChanged(attribution);
    };
    _sdk->Start(start, *tracker);

    // In the editor no query is scheduled, which leaves the change callback as the way in.
    // Elsewhere the query runs once, after 10 seconds by default.
    if (engine::Device::IsEditor()) return;
    // On real time: a pausing window must not hold the query back.
    tracker->StartRoutine(TimedRoutines::WaitInstructionRoutine(
        WaitInstruction::RealSeconds(Config->getAttributionDelay), [self] {
            if (auto alive = self.lock()) (*alive)->GetAttribution();
        }));
}

// The id is kept as well as handed to the SDK, because CreateEvent also puts it on each event.
void AttributionProvider::SetUserId(const std::string& userId) {
    _userId = userId;
    _sdk->AddSessionCallbackParameter(AnalyticsPropertyName::UserId, userId);
}

// The common base of events and purchases. The user id is left out while it is empty; the game
// time is always there, "0" without a controller.
TrackerEvent AttributionProvider::CreateEvent(const std::string& eventToken) const {
    TrackerEvent event;
    event.token = eventToken;
    if (!_userId.empty()) event.AddCallbackParameter(AnalyticsPropertyName::UserId, _userId);
    event.AddCallbackParameter(AnalyticsPropertyName::GameTime,
                               std::to_string(Controller ? Controller->GameTime() : 0));
    return event;
}

void AttributionProvider::TrackEvent(const std::string& name, const AnalyticsMap* properties,
                                     bool) {
    const auto token = _eventTokensByName.find(name);
    // The install comes this way too, so it reaches the service only if "Install" has an entry in
    // eventTokens.
    if (token == _eventTokensByName.end()) return;
    TrackerEvent event = CreateEvent(token->second);
    if (properties)
        for (const auto& [key, value] : *properties)
            event.AddCallbackParameter(key, value.ToText());
    _sdk->TrackEvent(event);
}

// The amount is an ordinary text parameter here, "8.5" for a price of 10 at a multiplier of 0.85.
// Only TrackPurchaseVerified passes it to SetRevenue.
void AttributionProvider::TrackPurchaseUnverified(const StoreProduct& product) {
    TrackerEvent event = CreateEvent(Config->purchaseUnverifiedToken);
    event.AddCallbackParameter(AnalyticsPropertyName::Sku, product.ProductId);
    event.AddCallbackParameter(AnalyticsPropertyName::TransactionId, product.TransactionId);
    event.AddCallbackParameter(AnalyticsPropertyName::OrderId, GetOrderId(product));
    event.AddCallbackParameter(AnalyticsPropertyName::Revenue,
                               AnalyticsValue(GetProductPriceWithoutTax(product)).ToText());
    event.AddCallbackParameter(AnalyticsPropertyName::Currency, product.IsoCurrencyCode);
    _sdk->TrackEvent(event);
}

void AttributionProvider::TrackPurchaseVerified(const StoreProduct& product) {
    TrackerEvent event = CreateEvent(Config->purchaseVerifiedToken);
    event.SetRevenue(GetProductPriceWithoutTax(product), product.IsoCurrencyCode);
    event.SetTransactionId(product.TransactionId);
    event.AddCallbackParameter(AnalyticsPropertyName::Sku, product.ProductId);
    event.AddCallbackParameter(AnalyticsPropertyName::TransactionId, product.TransactionId);
    event.AddCallbackParameter(AnalyticsPropertyName::OrderId, GetOrderId(product));
    _sdk->TrackEvent(event);
}

// Without an attribution yet this does nothing and does not try again; a later one can still come
// by the callback.
void AttributionProvider::GetAttribution() {
    if (std::optional<TrackerAttribution> attribution = _sdk->Attribution())
        ProcessAttribution(*attribution, false);
}

void AttributionProvider::OnAttributionChanged(const TrackerAttribution& attribution) {
    ProcessAttribution(attribution, true);
}

// Can run several times, for the query and for each change. The user properties and the
// notification go out each time, the "Attribution" event only once.
void AttributionProvider::ProcessAttribution(const TrackerAttribution& a, bool isCallback) {
    Log::Info(this, "Attribution: adid: " + IdTag(Text(a.adid)) + ", network: " + Text(a.network) +
                        ", adgroup: " + Text(a.adgroup) + ", campaign: " + Text(a.campaign) +
                        ", creative: " + Text(a.creative) + ", clickLabel: " + Text(a.clickLabel) +
                        ", trackerName: " + Text(a.trackerName) +
                        ", socialInstallReferrer: " + IdTag(Text(a.socialInstallReferrer)));
    // Joins the parts that are not empty: "spring" and "ref" give "spring|ref", "spring" alone
    // stays as it is, and none gives an empty text.
    std::string campaign;
    for (const std::string& part : {Text(a.campaign), Text(a.socialInstallReferrer)}) {
        if (part.empty()) continue;
        if (!campaign.empty()) campaign += "|";
        campaign += part;
    }
    // A missing field becomes an empty text, not None, so it overwrites an earlier user property
    // instead of unsetting it.
    const AnalyticsMap properties{{"Id", AnalyticsValue(Text(a.adid))},
                                  {"Network", AnalyticsValue(Text(a.network))},
                                  {"Campaign", AnalyticsValue(campaign)}};
    // User properties carry the prefix, as in "Trk_Network"; the event below uses the plain
    // "Network".
    AnalyticsMap prefixed;
    for (const auto& [name, value] : properties) prefixed.Set("Trk_" + name, value);
    if (Controller) Controller->UserProperties().SetProperties(prefixed, true);

    engine::PreferenceStore* store = PlayerPrefs::Store();
    if (store && !store->HasKey(AttributionSentPrefsKey)) {
        // Marked before sending, so a failure cannot lead to a second event. Without a store the
        // event is not sent at all.
        store->SetInt(AttributionSentPrefsKey, 1);
        // Goes through the controller, not this provider's own TrackEvent, so that the other
        // providers get it too.
        if (Controller) Controller->TrackEvent(AnalyticsEventName::Attribution, &properties, true);
    }
    // Raised last, after the user properties have been updated.
    AttributionGotEvent().Raise(TrackerAttributionData(a, campaign, Text(a.network), isCallback));
}

}  // namespace vell
