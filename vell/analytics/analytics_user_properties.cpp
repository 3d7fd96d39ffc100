/*
 * Keeps the user properties and announces each change after storing it, so a listener that reads
 * the maps back finds the new state. The isImportant flag picks the map a call touches; the same
 * name in the other map stays as it is.
 */
#include "vell/analytics/analytics_user_properties.h"

#include "engine/platform/device.h"
#include "vell/analytics/analytics_names.h"
#include "vell/analytics/install_mode_name.h"
#include "vell/tools/log.h"

namespace vell {

AnalyticsUserProperties::AnalyticsUserProperties() {
    const std::string installer = engine::Device::InstallerName();
    // An empty name is passed as None, since an empty text would be stored as a value.
    SetProperty(InstallerName, installer.empty() ? AnalyticsValue() : AnalyticsValue(installer),
                true);
    SetProperty(AnalyticsPropertyName::InstallMode,
                AnalyticsValue::Object{std::string(InstallModeName(engine::Device::InstallMode()))},
                false);
}

void AnalyticsUserProperties::SetProperty(const std::string& name, const AnalyticsValue& value,
                                          bool isImportant) {
    if (value.IsNone()) {
        WarnNull(name);
        UnsetProperty(name, isImportant);
        return;
    }
    MapOf(isImportant).Set(name, value);
    PropertySetEvent.Raise(name, value, isImportant);
}

void AnalyticsUserProperties::SetProperties(const AnalyticsMap& properties, bool isImportant) {
    // Only stored entries go into the closing announcement. For A = 1 and B = None, listeners hear
    // B unset first, then a map with A alone.
    AnalyticsMap applied;
    for (const auto& [name, value] : properties) {
        if (value.IsNone()) {
            WarnNull(name);
            UnsetProperty(name, isImportant);
            continue;
        }
        MapOf(isImportant).Set(name, value);
        applied.Set(name, value);
    }
    PropertiesSetEvent.Raise(applied, isImportant);
}

void AnalyticsUserProperties::UnsetProperty(const std::string& name, bool isImportant) {
    MapOf(isImportant).Remove(name);
    PropertyUnsetEvent.Raise(name, isImportant);
}

void AnalyticsUserProperties::WarnNull(const std::string& name) {
    Log::Warning(this, "Property " + name + " is null");
}

}  // namespace vell
