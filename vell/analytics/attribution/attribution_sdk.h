#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/enum_names.h"

namespace vell {

class Tracker;

enum class TrackerEnvironment { Sandbox, Production };
enum class TrackerLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

constexpr std::array<engine::EnumName<TrackerLogLevel>, 7> EnumNames(TrackerLogLevel) {
    return {{{TrackerLogLevel::Verbose, "Verbose"},
             {TrackerLogLevel::Debug, "Debug"},
             {TrackerLogLevel::Info, "Info"},
             {TrackerLogLevel::Warn, "Warn"},
             {TrackerLogLevel::Error, "Error"},
             {TrackerLogLevel::Assert, "Assert"},
             {TrackerLogLevel::Suppress, "Suppress"}}};
}

// The attribution service's record of where an install came from; any part may be absent.
struct TrackerAttribution {
    std::optional<std::string> adid;
    std::optional<std::string> network;
    std::optional<std::string> adgroup;
    std::optional<std::string> campaign;
    std::optional<std::string> creative;
    std::optional<std::string> clickLabel;
    std::optional<std::string> trackerName;
    std::optional<std::string> socialInstallReferrer;
};

// One event for the attribution service, made for an event token.
struct TrackerEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;

    void AddCallbackParameter(std::string name, std::string value) {
        callbackParameters.emplace_back(std::move(name), std::move(value));
    }
    void SetRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    void SetTransactionId(std::string id) { transactionId = std::move(id); }
};

struct TrackerStartConfig {
    std::string appToken;
    TrackerEnvironment environment = TrackerEnvironment::Production;
    TrackerLogLevel logLevel = TrackerLogLevel::Info;
    std::function<void(const TrackerAttribution&)> attributionChanged;
};

// What the attribution provider asks of the service's SDK. Its callbacks arrive on the main
// thread through the Tracker component it is started with.
class AttributionSdk {
public:
    using Factory = std::function<std::unique_ptr<AttributionSdk>()>;

    virtual ~AttributionSdk() = default;
    virtual void Start(const TrackerStartConfig& config, Tracker& tracker) = 0;
    virtual void AddSessionCallbackParameter(const std::string& name, const std::string& value) = 0;
    virtual void TrackEvent(const TrackerEvent& event) = 0;
    // Nothing until the service has an attribution.
    virtual std::optional<TrackerAttribution> Attribution() const = 0;

    // The SDK the next provider gets; without a factory, the one that writes records. The
    // factory belongs to the current engine world.
    static void UseFactory(Factory factory);
    static std::unique_ptr<AttributionSdk> Make();
};

}  // namespace vell
