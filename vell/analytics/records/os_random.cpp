#include "vell/analytics/records/os_random.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>

namespace vell {

std::uint64_t OsRandom64() {
    std::uint64_t value = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    std::size_t done = 0;
    while (done < sizeof value) {
        const ssize_t got = ::getrandom(bytes + done, sizeof value - done, 0);
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            // No randomness at all: a clock still tells runs apart, which is all this is for.
            return static_cast<std::uint64_t>(
                       std::chrono::steady_clock::now().time_since_epoch().count()) *
                   0x9E3779B97F4A7C15ull;
        }
    }
    return value;
}

double OsRandomUnit() {
    return static_cast<double>(OsRandom64() >> 11) * 0x1.0p-53;
}

}  // namespace vell
