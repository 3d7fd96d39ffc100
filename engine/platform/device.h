#pragma once

#include <string>
#include <string_view>

#include "engine/platform/storage.h"

namespace engine {

enum class InstallMode { Developer, Release };
std::string_view ToString(InstallMode mode);

// Facts about this device and this install of the game.
class Device {
public:
    static std::string AppVersion();
    // The store that installed the game; "manual" on a desktop build unless VG_INSTALLER says.
    static std::string InstallerName();
    static engine::InstallMode InstallMode();
    // Upper-case ISO 3166 alpha-2 code of the user's locale, or empty when it names none.
    static std::string Country();
    // The country part of a POSIX locale name such as "de_DE.UTF-8@euro".
    static std::string CountryOfLocale(std::string_view locale);
    // A random identifier for this install, made on first use and kept in the data directory. It
    // is deliberately unrelated to any machine identifier.
    static std::string DeviceId(const Storage& storage);
    static constexpr bool IsEditor() { return false; }

    // A random version-4 UUID from the operating system's randomness; empty if none is available.
    static std::string NewUuid();
    static bool IsUuid(std::string_view text);

    // Hands an http(s) address to the desktop's opener without waiting for it. False when the
    // address is refused, no opener exists or VG_NO_OPEN_URL is set.
    static bool OpenUrl(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);

    static constexpr std::string_view kDeviceIdFile = "DeviceId";
};

}  // namespace engine
