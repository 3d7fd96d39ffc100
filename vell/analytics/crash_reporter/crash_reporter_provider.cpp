/*
 * Passes user properties to the crash reporter's SDK as text keys, leaving out common ones when
 * the config says so; activation replays those the controller already holds.
 */
#include "vell/analytics/crash_reporter/crash_reporter_provider.h"

#include "vell/analytics/analytics_controller.h"

namespace vell {

void CrashReporterProvider::Activate() {
    if (!Controller) return;
    SetUserProperties(Controller->UserProperties().ImportantProperties(), true);
    SetUserProperties(Controller->UserProperties().CommonProperties(), false);
}

void CrashReporterProvider::SetUserProperty(const std::string& name, const AnalyticsValue& value,
                                            bool isImportant) {
    if (!isImportant && Config->setOnlyImportantUserProperties) return;
    _sdk->SetCustomKey(name, value.ToText());
}

void CrashReporterProvider::SetUserProperties(const AnalyticsMap& properties, bool isImportant) {
    // Spares the loop when nothing would pass; SetUserProperty repeats the test for single calls.
    if (!isImportant && Config->setOnlyImportantUserProperties) return;
    for (const auto& [name, value] : properties) SetUserProperty(name, value, isImportant);
}

}  // namespace vell
