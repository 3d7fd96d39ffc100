/*
 * Builds and holds the single analytics controller. Init opens the record storage, creates the
 * controller, gives it a clock, user id, processor and store tax, and creates the providers last.
 * The controller lives in a static slot until Reset, which also runs when the world ends, so a
 * later Init can build a new one.
 */
#include "game/analytics/game_analytics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "game/analytics/analytics_provider_installers.h"
#include "game/analytics/device_user_id.h"
#include "game/analytics/game_analytics_processor.h"
#include "game/core/game.h"
#include "game/core/launch_options.h"
#include "game/persistence/profile_manager.h"
#include "game/persistence/save_storage.h"
#include "vell/analytics/analytics_controller.h"
#include "vell/analytics/records/analytics_records.h"
#include "vell/analytics/records/collector_config.h"
#include "vell/build_config/project_config.h"
#include "vell/network/geo_ip.h"
#include "vell/tools/log.h"
#include "vell/tools/world_bound_state.h"

namespace game {
namespace {

std::unique_ptr<vell::AnalyticsController>& Slot() {
    static std::unique_ptr<vell::AnalyticsController> controller;
    return controller;
}

}  // namespace

void GameAnalytics::Init() {
    // Repeated calls keep the existing controller. After the country exit below the slot stays
    // empty, so a later call checks the country again.
    if (Slot()) return;
    if (vell::GeoIP::CountryCode() == COUNTRY_CODE) {
        vell::Log::Info<GameAnalytics>("No analytics in this country");
        return;
    }
    vell::WorldBoundState::ResetAtWorldEnd(&Reset);
    OpenRecords();
    Slot() = std::make_unique<vell::AnalyticsController>();
    vell::AnalyticsController& controller = *Slot();
    controller.Init(&GameTime);
    controller.SetUserId(DeviceUserId::Get());
    controller.CreateProcessor<GameAnalyticsProcessor>();
    controller.SetStoreTaxInPercent(GetStoreTaxPercent());
    CreateProviders(controller);
}

// Null before Init, after Reset, and when Init stopped at the country check.
vell::AnalyticsController* GameAnalytics::Controller() {
    return Slot().get();
}

// Handed to the controller as its clock. Whole seconds, cut toward zero: 90.7 gives 90; without a
// profile it is 0.
std::int32_t GameAnalytics::GameTime() {
    const ProfileManager* profile = Game::Profile();
    if (!profile) return 0;
    const double seconds = std::trunc(profile->TotalGameTime());
    if (std::isnan(seconds)) return 0;
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    // Limits are tested as doubles before the cast, since converting an out-of-range double to an
    // integer is undefined; 3e9 seconds gives 2147483647.
    if (seconds >= kMax) return std::numeric_limits<std::int32_t>::max();
    if (seconds <= kMin) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

void GameAnalytics::OpenRecords() {
    // Only the records are skipped here; Init still goes on to create the controller.
    if (!SaveStorage::IsSet()) {
        vell::Log::Warning<GameAnalytics>("No save directory: analytics records are not kept");
        return;
    }
    vell::AnalyticsRecords::Settings settings;
    // Offline runs keep their records at home.
    if (const vell::AnalyticsCollectorConfig* collector =
            vell::AnalyticsCollectorConfig::Instance()) {
        if (!LaunchOptions::Offline) settings.outbox.url = collector->url;
        settings.outbox.batchDelaySeconds = collector->batchDelaySeconds;
        settings.outbox.maxBackoffSeconds = collector->maxBackoffSeconds;
        // At least one kilobyte: a setting of 0 or -5 gives 1024 bytes. Widening before the
        // multiplication keeps large settings from overflowing int.
        settings.sink.segmentBytes =
            static_cast<std::size_t>(std::max(1, collector->segmentKilobytes)) * 1024;
        settings.sink.maxBytes =
            static_cast<std::size_t>(std::max(1, collector->maxKilobytes)) * 1024;
    }
    vell::AnalyticsRecords::Open(SaveStorage::Get().Directory(), settings);
}

void GameAnalytics::CreateProviders(vell::AnalyticsController& controller) {
    // Attribution depends on its own configuration alone; the two providers below also need the
    // project's event service switch.
    AttributionProviderInstaller().Install(controller);
    const vell::ProjectConfig* project = vell::ProjectConfig::Instance();
    if (!project || !project->isEventServiceActive) return;
    EventServiceProviderInstaller().Install(controller);
    CrashReporterProviderInstaller().Install(controller);
}

void GameAnalytics::Reset() {
    Slot().reset();
}

}  // namespace game
