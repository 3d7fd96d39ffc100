/*
 * Defines the default URLs that GeoIP::Settings and InternetConnectionChecker start from.
 */
#include "vell/network/default_addresses.h"

namespace vell {

const char* const DefaultAddresses::PingUrl = "https://www.google.com";
const char* const DefaultAddresses::GeoIpUrl = "https://www.geoplugin.net/json.gp";

}  // namespace vell
