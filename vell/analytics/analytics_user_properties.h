#pragma once

#include <string>

#include "vell/analytics/analytics_map.h"
#include "vell/analytics/analytics_value.h"
#include "vell/tools/multicast.h"

namespace vell {

// The user properties, important and common ones apart, so that a provider that comes late can
// be given all of them and a backend with a small budget only the important ones.
class AnalyticsUserProperties {
public:
    static constexpr const char* InstallerName = "InstallerName";

    // Stores the installer's name (important) and the install mode (common); nobody listens yet.
    AnalyticsUserProperties();
    AnalyticsUserProperties(const AnalyticsUserProperties&) = delete;
    AnalyticsUserProperties& operator=(const AnalyticsUserProperties&) = delete;

    // A None value warns and unsets the name instead.
    void SetProperty(const std::string& name, const AnalyticsValue& value, bool isImportant);
    // Stores the entries with a value, unsets those without, then tells the applied ones once
    // (also when none applied).
    void SetProperties(const AnalyticsMap& properties, bool isImportant);
    // Always tells, whether or not the name was set.
    void UnsetProperty(const std::string& name, bool isImportant);

    const AnalyticsMap& ImportantProperties() const { return _important; }
    const AnalyticsMap& CommonProperties() const { return _common; }

    Multicast<const std::string&, const AnalyticsValue&, bool> PropertySetEvent;
    Multicast<const AnalyticsMap&, bool> PropertiesSetEvent;
    Multicast<const std::string&, bool> PropertyUnsetEvent;

private:
    AnalyticsMap& MapOf(bool isImportant) { return isImportant ? _important : _common; }
    void WarnNull(const std::string& name);

    AnalyticsMap _important;
    AnalyticsMap _common;
};

}  // namespace vell
