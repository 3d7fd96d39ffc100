/*
 * Answers questions about the install, locale and identity of a Linux device, and hands web
 * addresses to the desktop. DeviceId reads a UUID through Storage, has IsUuid judge it and falls
 * back on NewUuid, which draws on FillRandom. Country picks a locale variable and leaves the
 * parsing to CountryOfLocale. OpenUrl filters with IsOpenableUrl, finds the opener with
 * FindProgram and starts it in a detached grandchild process.
 */
#include "engine/platform/device.h"

#include <filesystem>

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool FillRandom(std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from where it stopped. Any other error leads to the device below.
    while (done < size) {
        const ssize_t got = ::getrandom(data + done, size - done, 0);
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            break;
        }
    }
    if (done == size) return true;
    // Kernels without getrandom(2) still have the device.
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The device fills the whole buffer again, whatever getrandom had already put there.
    done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, data + done, size - done);
        if (got > 0) {
            // As above, short reads add up. End of file also ends the loop here, since waiting for
            // more would spin forever.
            done += static_cast<std::size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(fd);
    return done == size;
}

// Resolved before forking so the child needs nothing but async-signal-safe calls.
std::string FindProgram(std::string_view program) {
    const char* env = std::getenv("PATH");
    const std::string_view path = env ? env : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // The test is <= so that the entry after a final colon is still looked at. The last entry sets
    // start to size + 1, which ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view folder = path.substr(start, end - start);
        // An empty entry means the working directory: never launch from there.
        if (!folder.empty() && folder.front() == '/') {
            std::string candidate = std::string(folder) + "/" + std::string(program);
            struct stat info {};
            // A folder can carry the execute bit too, so the candidate must be a regular file as
            // well as executable.
            if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

// For log lines: outside text must not forge lines or flood the log.
std::string Printable(std::string_view text) {
    std::string out(text.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

std::string_view ToString(InstallMode mode) {
    switch (mode) {
        case InstallMode::Developer:
            return "Developer";
        case InstallMode::Release:
            return "Release";
    }
    // Reached only by a value outside the enum; with no default case, a compiler can still warn
    // about an enumerator the switch lacks.
    return "Release";
}

std::string Device::AppVersion() {
    return VG_VERSION;
}

std::string Device::InstallerName() {
    const char* installer = std::getenv("VG_INSTALLER");
    return installer && *installer ? installer : "manual";
}

// The return type is qualified because the class has a method of the same name. Before "::" the
// lookup passes over functions, so the plain name still finds the enum in the body.
engine::InstallMode Device::InstallMode() {
#ifdef NDEBUG
    return InstallMode::Release;
#else
    return InstallMode::Developer;
#endif
}

std::string Device::Country() {
    // The same precedence the C library uses to pick the message locale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides. LC_ALL=C therefore yields no
        // country even when LANG names one.
        if (value && *value) return CountryOfLocale(value);
    }
    return {};
}

std::string Device::CountryOfLocale(std::string_view locale) {
    const std::size_t underscore = locale.find('_');
    // Names such as "C" or "C.UTF-8" have no underscore and so no country.
    if (underscore == 0 || underscore == std::string_view::npos) return {};
    for (char c : locale.substr(0, underscore))
        if (!IsAsciiLetter(c)) return {};
    std::string_view territory = locale.substr(underscore + 1);
    // Drops the encoding and the modifier. "pt_br.UTF-8" leaves "br", which becomes "BR" below;
    // "es_419" leaves three characters and is refused.
    territory = territory.substr(0, territory.find_first_of(".@"));
    if (territory.size() != 2 || !IsAsciiLetter(territory[0]) || !IsAsciiLetter(territory[1]))
        return {};
    std::string code(territory);
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return code;
}

std::string Device::NewUuid() {
    std::array<std::uint8_t, 16> bytes{};
    if (!FillRandom(bytes.data(), bytes.size())) {
        LogError("device: the operating system gave no random bytes");
        return {};
    }
    // The masks replace only the marked bits and leave the rest random: 0xAB in byte 6 becomes
    // 0x4B, and 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes go in before bytes 4, 6, 8 and 10, which puts them at text positions 8, 13, 18
        // and 23, where IsUuid looks for them. 32 digits and 4 dashes make the 36 reserved above.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0f];
    }
    return text;
}

// Checks the layout only, not the version or variant bits. Upper-case digits fail, as NewUuid
// writes lower case.
bool Device::IsUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !IsLowerHex(text[i])) return false;
    }
    return true;
}

std::string Device::DeviceId(const Storage& storage) {
    std::error_code ec;
    // Read gives nullopt both for a missing file and for one it cannot read. This flag tells the
    // two apart further down, where only a missing file may be created.
    const bool present = std::filesystem::exists(storage.PathOf(kDeviceIdFile), ec);
    std::optional<std::string> stored = storage.Read(kDeviceIdFile);
    if (stored) {
        std::string_view id = *stored;
        // The file is written with a newline at its end, and IsUuid wants exactly 36 characters.
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' '))
            id.remove_suffix(1);
        if (IsUuid(id)) return std::string(id);
        LogWarning("device: the stored device id is malformed; kept aside, making a new one");
        storage.KeepAsideNumbered(kDeviceIdFile, ".corrupt", 3);
    }
    std::string id = NewUuid();
    if (id.empty()) return id;
    if (present && !stored) {
        // Something is there that cannot be read: never write over it.
        LogError("device: the stored device id cannot be read; using one for this run only");
        return id;
    }
    // Still usable for this run when it cannot be kept; the next run simply makes another.
    if (!storage.Write(kDeviceIdFile, id + "\n"))
        LogError("device: could not keep the device id; it will change on the next run");
    return id;
}

bool Device::IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.size() < scheme.size()) continue;
        bool match = true;
        for (std::size_t i = 0; i < scheme.size() && match; ++i) {
            const char c = url[i];
            match = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == scheme[i];
        }
        if (match) rest = url.substr(scheme.size());
    }
    if (rest.empty()) return false;
    // The cast matters where char is signed: bytes of UTF-8 text above 0x7f would otherwise be
    // negative and be refused as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Device::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        LogWarning("device: refused to open '{}': only plain http(s) addresses are opened",
                   Printable(url));
        return false;
    }
    if (std::getenv("VG_NO_OPEN_URL")) {
        LogInfo("device: not opening {} (VG_NO_OPEN_URL is set)", Printable(url));
        return false;
    }
    const std::string opener = FindProgram("xdg-open");
    if (opener.empty()) {
        LogWarning("device: cannot open {}: xdg-open is not installed", Printable(url));
        return false;
    }
    // The strings and argv are built before the fork, because allocating memory in the child of a
    // threaded process can deadlock. They are local copies, as execv wants writable char pointers.
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};

    // Two forks: the opener is handed to init at once, so it never lingers as our zombie and we
    // never wait for the browser.
    const pid_t child = ::fork();
    if (child < 0) {
        LogWarning("device: cannot open {}: fork failed", Printable(url));
        return false;
    }
    if (child == 0) {
        // The child reports only whether this second fork worked. A failing execv ends the
        // grandchild with 127, which nobody waits for. Both leave through _exit, so that the
        // game's exit handlers and buffered output do not run twice.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            // Blocked and ignored signals survive execv, so the opener would otherwise start with
            // the game's signal mask and its SIGPIPE setting.
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            ::execv(opener.c_str(), argv);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // Only the short-lived child is waited for; a signal arriving meanwhile just restarts the
    // wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        LogWarning("device: cannot open {}: could not start the opener", Printable(url));
        return false;
    }
    return true;
}

}  // namespace engine
