#pragma once

#include <string>

namespace game {

// The user id analytics reports: chosen once per install and kept in the preference store. It
// starts from the engine's per-install random id, never from a machine or hardware id.
class DeviceUserId {
public:
    static constexpr const char* DEVICE_UNIQUE_ID = "DEVICE_UNIQUE_ID";

    static std::string Get();
    // The same with the platform's id given: one that is "n/a", empty or 10 characters or fewer
    // is replaced by a new random UUID.
    static std::string Get(const std::string& platformDeviceId);
};

}  // namespace game
