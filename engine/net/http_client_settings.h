#pragma once

#include <cstddef>
#include <string>

#include "engine/net/host_policy.h"

namespace engine {

struct HttpClientSettings {
    // The certificate authorities to trust, as a PEM file (a test authority, a private
    // collector's); empty trusts the system's. Peer and host verification are always on.
    std::string caFile;
    // A longer answer body is a network error.
    std::size_t maxBodyBytes = 1 << 20;
    // For requests that name no limit of their own.
    double defaultTimeoutSeconds = 30;
    HostPolicy hosts = HostPolicy::FromEnvironment();
};

}  // namespace engine
