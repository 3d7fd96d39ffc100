#pragma once

#include <string>

#include "vell/network/default_addresses.h"
#include "vell/tools/multicast.h"

namespace vell {

// Finds the player's country and region from the public address, through a geo-IP service that
// answers in JSON. The last answer is kept in the preference store and is the starting value of
// the next run; the device's locale country is the first guess. One lookup per run, retried a
// few times when the service is unavailable, ending with one notification. Main thread only; the
// state belongs to the current engine world and starts afresh with the next one.
class GeoIP {
public:
    static constexpr const char* CountryCodeKey = "geoplugin_countryCode";
    static constexpr const char* RegionCodeKey = "geoplugin_regionCode";
    static constexpr const char* StoredCountryCodeKey = "GeoCountryCode";
    static constexpr const char* StoredRegionCodeKey = "GeoRegionCode";

    struct Settings {
        std::string url = DefaultAddresses::GeoIpUrl;
        // Between a failed request and the next, in seconds of real time.
        float retryDelaySeconds = 3;
    };

    // Before Init; a lookup under way keeps the settings it started with.
    static void Configure(Settings settings);
    // Starts the lookup: at most maxRetryAttemptsCount requests (always at least one), each with
    // the time limit in seconds (0 or less: the HTTP client's default). Only the first call counts.
    static void Init(int timeout, int maxRetryAttemptsCount);

    static const std::string& CountryCode();
    static const std::string& RegionCode();
    static bool IsCompleted();
    // Told (countryCode, regionCode) once, when the lookup ends; then every subscriber is
    // dropped, and one added after the end is never called.
    static Multicast<std::string, std::string>& CountryCodeGotEvent();

    // The upper-case country of the device's locale, or empty when it names none.
    static std::string GetCountryCodeFromDevice();

    // The forms accepted from the service and the store: two capital letters A-Z, and one to
    // eight ASCII letters or digits.
    static bool IsCountryCode(const std::string& code);
    static bool IsRegionCode(const std::string& code);

private:
    static void Request();
    static void OnAnswer(bool failed, const std::string& body);
    static void ServiceUnavailable();
    static void ParseAnswer(const std::string& body);
    static void Complete();
    static void Reset();
};

}  // namespace vell
