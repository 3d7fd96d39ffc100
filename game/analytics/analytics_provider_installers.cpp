/*
 * Creates analytics providers whose configuration exists and is enabled, and forwards attribution
 * results to the game's events. The event service and crash reporter share one template, while
 * attribution has its own path because it also subscribes a handler.
 */
#include "game/analytics/analytics_provider_installers.h"

#include "game/core/events/core_events.h"
#include "game/core/game_events.h"
#include "vell/analytics/analytics_controller.h"
#include "vell/analytics/attribution/attribution_provider.h"
#include "vell/analytics/crash_reporter/crash_reporter_provider.h"
#include "vell/analytics/event_service/event_service_provider.h"

namespace game {
namespace {

template <class TProvider>
void InstallIfEnabled(vell::AnalyticsController& controller) {
    using Config = typename TProvider::Config_t;
    const Config* config = Config::Instance();
    if (!config || !config->isEnabled) return;
    controller.CreateProvider<TProvider>(*config);
}

}  // namespace

void AttributionProviderInstaller::Install(vell::AnalyticsController& controller) {
    const vell::AttributionProviderConfig* config = vell::AttributionProviderConfig::Instance();
    if (!config || !config->isEnabled) return;
    // Subscribed before the provider is created, so that an attribution raised during creation is
    // not missed.
    vell::AttributionProvider::AttributionGotEvent().Add(
        vell::AttributionProvider::AttributionGotDelegate(&OnAttributionGot));
    controller.CreateProvider<vell::AttributionProvider>(*config);
}

void AttributionProviderInstaller::OnAttributionGot(const vell::TrackerAttributionData& data) {
    // Listeners get the address of this local copy, not of the provider's object; the pointer is
    // dead once this function returns, so none may keep it.
    vell::TrackerAttributionData told = data;
    GameEvents::Raise(AttributionReceivedEvent(&told));
}

void EventServiceProviderInstaller::Install(vell::AnalyticsController& controller) {
    InstallIfEnabled<vell::EventServiceProvider>(controller);
}

void CrashReporterProviderInstaller::Install(vell::AnalyticsController& controller) {
    InstallIfEnabled<vell::CrashReporterProvider>(controller);
}

}  // namespace game
