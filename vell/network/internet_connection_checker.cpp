/*
 * Fetches one page and reduces the outcome to connected or disconnected. CheckInternet hands over
 * to Ping, which sends the request; the answer's callback, or the catch block when sending fails,
 * ends in StopPing, which records the status and notifies subscribers. The state is one object
 * created on demand and dropped by Reset, so Init has to come before CheckInternet in each world.
 */
#include "vell/network/internet_connection_checker.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/net/http_system.h"
#include "vell/network/default_addresses.h"
#include "vell/tools/log.h"
#include "vell/tools/world_bound_state.h"

namespace vell {
namespace {

using Checker = InternetConnectionChecker;

struct State {
    int timeout = 0;
    bool isInitialized = false;
    bool isInProcess = false;
    Checker::Status status = Checker::Status::Unknown;
    engine::HttpRequestId webRequest;
    std::string pingUrl = DefaultAddresses::PingUrl;
    std::unique_ptr<Multicast<bool>> checked = std::make_unique<Multicast<bool>>();
};

// Made again from scratch by a reset.
std::unique_ptr<State>& Slot() {
    static std::unique_ptr<State> state;
    return state;
}

State& S() {
    if (!Slot()) Slot() = std::make_unique<State>();
    return *Slot();
}

}  // namespace

// Changes only the time limit and the flag, so an address or subscriber set earlier is kept. A new
// limit applies from the next Ping.
void InternetConnectionChecker::Init(int timeout) {
    WorldBoundState::ResetAtWorldEnd(&Reset);
    S().timeout = timeout;
    S().isInitialized = true;
}

// Before Init this logs an error and no notification follows. A call during a running check is
// dropped, and its caller hears that check's answer instead.
void InternetConnectionChecker::CheckInternet() {
    if (!S().isInitialized) {
        Log::Error<InternetConnectionChecker>("Not initialized!");
        return;
    }
    if (S().isInProcess) return;
    // Set before Ping, because a failed send reaches StopPing inside that call and clears the
    // flag. Set afterwards, it would stay true and block later checks.
    S().isInProcess = true;
    Ping();
}

InternetConnectionChecker::Status InternetConnectionChecker::ConnectionStatus() {
    return S().status;
}

Multicast<bool>& InternetConnectionChecker::OnConnectionCheckedEvent() {
    return *S().checked;
}

void InternetConnectionChecker::SetPingAddress(std::string url) {
    WorldBoundState::ResetAtWorldEnd(&Reset);
    S().pingUrl = std::move(url);
}

void InternetConnectionChecker::Ping() {
    try {
        engine::HttpRequest request;
        request.url = S().pingUrl;
        request.timeoutSeconds = S().timeout;
        S().status = Status::Pending;
        S().webRequest =
            engine::HttpSystem::Current().Send(request, [](const engine::HttpResult& result) {
                try {
                    // One sign of trouble is enough, so an HTTP error without a network error also
                    // counts as disconnected.
                    if (result.httpError || result.networkError || !result.error.empty()) {
                        Log::Info<InternetConnectionChecker>("Disconnected, error: " +
                                                             result.error);
                        StopPing(false);
                    } else {
                        Log::Info<InternetConnectionChecker>("Connected");
                        StopPing(true);
                    }
                } catch (const std::exception& e) {
                    Log::Error<InternetConnectionChecker>(std::string("An exception showed up: ") +
                                                          e.what());
                    StopPing(false);
                }
            });
        // A client that has shut down takes no request and would never answer.
        if (!S().webRequest) throw std::runtime_error("the HTTP client takes no more requests");
    } catch (const std::exception& e) {
        Log::Error<InternetConnectionChecker>(std::string("An exception showed up: ") + e.what());
        StopPing(false);
    }
}

void InternetConnectionChecker::StopPing(bool isConnected) {
    S().status = isConnected ? Status::Connected : Status::Disconnected;
    // There is nothing to cancel when the client refused the request and left the id empty, and
    // the HTTP system is not asked for without a current world.
    if (S().webRequest && engine::World::HasCurrent())
        engine::HttpSystem::Current().Cancel(S().webRequest);
    S().webRequest = {};
    S().isInProcess = false;
    // Raised last, when the status is final and the flag is clear, so a subscriber can read
    // ConnectionStatus or start the next check from its callback.
    S().checked->Raise(isConnected);
}

// Also drops the subscribers, the time limit and a custom ping address, so the next world has to
// set them up again.
void InternetConnectionChecker::Reset() {
    Slot().reset();
}

}  // namespace vell
