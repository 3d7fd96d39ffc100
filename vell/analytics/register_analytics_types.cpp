/*
 * Registers the four analytics configuration types with the engine's type registry, each under a
 * string equal to its class name.
 */
#include "vell/analytics/register_analytics_types.h"

#include "engine/reflect/type_registry.h"
#include "vell/analytics/attribution/attribution_provider_config.h"
#include "vell/analytics/crash_reporter/crash_reporter_config.h"
#include "vell/analytics/event_service/event_service_config.h"
#include "vell/analytics/records/collector_config.h"

namespace vell {

void RegisterAnalyticsTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    // The names are literals, so renaming a class leaves its registered name as it was until the
    // string is changed too.
    registry.Register<AttributionProviderConfig>("AttributionProviderConfig");
    registry.Register<EventServiceConfig>("EventServiceConfig");
    registry.Register<CrashReporterConfig>("CrashReporterConfig");
    registry.Register<AnalyticsCollectorConfig>("AnalyticsCollectorConfig");
}

}  // namespace vell
