#pragma once

namespace vell {

// The public services the network tools ask by default, all in one place (default_addresses.cpp)
// so that a review sees every address the game can reach. Tests, headless runs and CI point the
// services at loopback servers instead.
struct DefaultAddresses {
    // A large public site's home page, fetched to tell whether the device is online.
    static const char* const PingUrl;
    // The geo-IP service's JSON endpoint. Its answer decides analytics settings, so it is asked
    // over HTTPS with the certificate checked.
    static const char* const GeoIpUrl;
};

}  // namespace vell
