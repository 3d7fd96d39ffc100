/*
 * Looks up the player's country and region over HTTP and keeps the result in memory and in the
 * preference store. Init loads a starting value, then Request sends the query and OnAnswer passes
 * the result to ParseAnswer or, on failure, to ServiceUnavailable, which waits and calls Request
 * again. Each of these paths ends in Complete, which notifies subscribers once, with whatever
 * codes are held by then. Everything lives in one State object, created on demand and destroyed by
 * Reset.
 */
#include "vell/network/geo_ip.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/net/http_system.h"
#include "engine/platform/device.h"
#include "engine/platform/preference_store.h"
#include "vell/tools/log.h"
#include "vell/tools/player_prefs.h"
#include "vell/tools/string_utils.h"
#include "vell/tools/timed_routines.h"
#include "vell/tools/world_bound_state.h"

namespace vell {
namespace {

using Event = Multicast<std::string, std::string>;

// The flags move one way, from isInitialized to isCompleted, and only a reset takes them back.
// loadAttemptsMade counts the first request as well as the retries.
struct State {
    GeoIP::Settings settings;
    int timeout = 0;
    int maxRetryAttemptsCount = 0;
    bool isInitialized = false;
    bool isCompleted = false;
    int loadAttemptsMade = 0;
    std::string countryCode;
    std::string regionCode;
    engine::HttpRequestId request;
    engine::RoutineHandle retry;
    // Held by pointer so that Complete can swap the whole list for an empty one before raising it.
    std::unique_ptr<Event> countryCodeGot = std::make_unique<Event>();
};

// Made again from scratch by a reset.
std::unique_ptr<State>& Slot() {
    static std::unique_ptr<State> state;
    return state;
}

// Creates the state on first use, so a call after Reset sees defaults again. References into it,
// including those from CountryCode and RegionCode, end with Reset.
State& S() {
    if (!Slot()) Slot() = std::make_unique<State>();
    return *Slot();
}

bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsAsciiAlphanumeric(char c) {
    return IsAsciiUpper(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// For log lines: outside text, cut short.
std::string Quoted(const nlohmann::json& value) {
    // Non-ASCII characters are escaped and invalid UTF-8 is replaced, since dump would otherwise
    // throw on bad bytes while a warning is being written.
    return StringUtils::Truncate(
        value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace), 40);
}

// Without a preference store the value is simply not saved and lasts for this run only.
void Store(const char* key, const std::string& value) {
    if (engine::PreferenceStore* store = PlayerPrefs::Store()) store->SetString(key, value);
}

}  // namespace

void GeoIP::Configure(Settings settings) {
    // Registered here as well as in Init, so that settings configured without a later Init still
    // end with the world.
    WorldBoundState::ResetAtWorldEnd(&Reset);
    S().settings = std::move(settings);
}

void GeoIP::Init(int timeout, int maxRetryAttemptsCount) {
    if (S().isInitialized) return;
    WorldBoundState::ResetAtWorldEnd(&Reset);
    S().timeout = timeout;
    S().maxRetryAttemptsCount = maxRetryAttemptsCount;
    // Set before Request, which can fail at once and notify subscribers; one that calls Init again
    // then returns at the check above.
    S().isInitialized = true;

    const engine::PreferenceStore* store = PlayerPrefs::Store();
    // The device's country goes in first and a well-formed stored code replaces it. With device
    // "US" and stored "DE" the start is "DE"; with stored "de" it stays "US" and a warning is
    // logged.
    S().countryCode = GetCountryCodeFromDevice();
    S().regionCode.clear();
    if (store && store->HasKey(StoredCountryCodeKey)) {
        const std::string stored = store->GetString(StoredCountryCodeKey);
        if (IsCountryCode(stored))
            S().countryCode = stored;
        else
            Log::Warning<GeoIP>("Stored country code refused: " + Quoted(stored));
    }
    if (store && store->HasKey(StoredRegionCodeKey)) {
        const std::string stored = store->GetString(StoredRegionCodeKey);
        if (IsRegionCode(stored))
            S().regionCode = stored;
        else if (!stored.empty())
            Log::Warning<GeoIP>("Stored region code refused: " + Quoted(stored));
    }
    Request();
}

const std::string& GeoIP::CountryCode() {
    return S().countryCode;
}

const std::string& GeoIP::RegionCode() {
    return S().regionCode;
}

bool GeoIP::IsCompleted() {
    return S().isCompleted;
}

Multicast<std::string, std::string>& GeoIP::CountryCodeGotEvent() {
    return *S().countryCodeGot;
}

// A malformed code and an exception from the device both come back as an empty string, so callers
// need no handling of their own.
std::string GeoIP::GetCountryCodeFromDevice() {
    try {
        std::string code = engine::Device::Country();
        return IsCountryCode(code) ? code : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

bool GeoIP::IsCountryCode(const std::string& code) {
    return code.size() == 2 && IsAsciiUpper(code[0]) && IsAsciiUpper(code[1]);
}

bool GeoIP::IsRegionCode(const std::string& code) {
    return !code.empty() && code.size() <= 8 &&
           std::all_of(code.begin(), code.end(), IsAsciiAlphanumeric);
}

// Runs for the first attempt and again from the retry timer. A failure to send is not retried: it
// ends the lookup with the codes already held.
void GeoIP::Request() {
    S().retry = {};
    try {
        ++S().loadAttemptsMade;
        engine::HttpRequest request;
        request.url = S().settings.url;
        request.timeoutSeconds = S().timeout;
        S().request =
            engine::HttpSystem::Current().Send(request, [](const engine::HttpResult& result) {
                OnAnswer(result.networkError || result.httpError, result.body);
            });
        // A client that has shut down takes no request and would never answer.
        if (!S().request) throw std::runtime_error("the HTTP client takes no more requests");
    } catch (const std::exception& e) {
        Log::Error<GeoIP>(std::string("An exception showed up: ") + e.what());
        Complete();
    }
}

// Catches whatever parsing, scheduling a retry or a subscriber throws, and still ends the lookup.
// If Complete had already run, the second call returns at its guard.
void GeoIP::OnAnswer(bool failed, const std::string& body) {
    S().request = {};
    try {
        if (failed)
            ServiceUnavailable();
        else
            ParseAnswer(body);
    } catch (const std::exception& e) {
        Log::Error<GeoIP>(std::string("An exception showed up: ") + e.what());
        Complete();
    }
}

void GeoIP::ServiceUnavailable() {
    // The count already includes the request that just failed. With a maximum of 3, failures 1 and
    // 2 schedule a retry and the third completes; with 0, the first failure completes, as 1 >= 0.
    if (S().loadAttemptsMade >= S().maxRetryAttemptsCount) {
        Complete();
        return;
    }
    S().retry = TimedRoutines::WaitForSecondsRealtime(S().settings.retryDelaySeconds, &Request);
    // Without a running timer nothing would call Request again, so the throw lets OnAnswer
    // complete the lookup.
    if (!S().retry) throw std::runtime_error("no timed routines to wait with");
}

void GeoIP::ParseAnswer(const std::string& body) {
    // An unreadable answer still ends the lookup: the earlier codes are as good as any.
    nlohmann::json answer;
    try {
        answer = nlohmann::json::parse(body);
    } catch (const nlohmann::json::exception& e) {
        Log::Error<GeoIP>(std::string("Answer is not JSON: ") + e.what());
        Complete();
        return;
    }
    if (!answer.is_object()) {
        Log::Error<GeoIP>("Answer is not a JSON object: " + Quoted(answer));
        Complete();
        return;
    }
    auto country = answer.find(CountryCodeKey);
    if (country != answer.end()) {
        // Unknown addresses come back with an empty or null country: that must not wipe a
        // known one.
        if (country->is_string() && IsCountryCode(country->get<std::string>())) {
            S().countryCode = country->get<std::string>();
            Store(StoredCountryCodeKey, S().countryCode);
            // The region is read only after its country was accepted. Country "DE" with region
            // "BE" stores both; "DE" with a null region stores "DE" and an empty region, so that
            // the old region is not paired with the new country.
            auto region = answer.find(RegionCodeKey);
            if (region != answer.end()) {
                const bool valid = region->is_string() && IsRegionCode(region->get<std::string>());
                S().regionCode = valid ? region->get<std::string>() : std::string();
                Store(StoredRegionCodeKey, S().regionCode);
            }
        } else {
            Log::Warning<GeoIP>("Country code refused: " + Quoted(*country));
        }
    }
    Log::Info<GeoIP>("CountryCode: " + S().countryCode + ", RegionCode: " + S().regionCode);
    Complete();
}

void GeoIP::Complete() {
    if (S().isCompleted) return;
    // Set before raising, so subscribers see IsCompleted as true and a throwing one cannot cause a
    // second notification.
    S().isCompleted = true;
    // Taken out first: a subscriber that subscribes again is not called again.
    std::unique_ptr<Event> subscribers =
        std::exchange(S().countryCodeGot, std::make_unique<Event>());
    subscribers->Raise(S().countryCode, S().regionCode);
}

// Drops settings, codes and subscribers together; the values in the preference store remain for
// the next Init.
void GeoIP::Reset() {
    Slot().reset();
}

}  // namespace vell
