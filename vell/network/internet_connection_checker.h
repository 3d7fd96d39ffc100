#pragma once

#include <string>

#include "vell/tools/multicast.h"

namespace vell {

// Tells whether the device is online by fetching one public page with a time limit. One check
// runs at a time; every check ends with a notification of its answer. Main thread only; the state
// belongs to the current engine world and starts afresh with the next one.
class InternetConnectionChecker {
public:
    enum class Status { Unknown = 0, Pending = 1, Connected = 2, Disconnected = -1 };

    // The request's time limit in seconds; 0 or less takes the HTTP client's default, so a
    // stalled request cannot hold the check forever. May be called again to change it.
    static void Init(int timeout);
    // Starts a check unless one is running; returns at once.
    static void CheckInternet();

    static Status ConnectionStatus();
    // Told isConnected at the end of every check.
    static Multicast<bool>& OnConnectionCheckedEvent();

    // The page fetched: DefaultAddresses::PingUrl unless set.
    static void SetPingAddress(std::string url);

private:
    static void Ping();
    static void StopPing(bool isConnected);
    static void Reset();
};

}  // namespace vell
