/*
 * Turns numbers into display text. Grouping works on the digits WholeNumberText has already
 * rounded, so both forms show the same number.
 */
#include "game/presentation/number_text.h"

#include <cmath>

#include <fmt/format.h>

namespace game {

std::string WholeNumberText(double value) {
    if (std::isnan(value)) return "0";
    // The default rounding mode of the floating-point unit goes to the even neighbour at halves.
    double whole = std::nearbyint(value);
    // For example, -0.3 rounds to -0.0, which equals 0 and is replaced by a positive zero.
    if (whole == 0) whole = 0;  // no "-0"
    return fmt::format("{:.0f}", whole);
}

std::string GroupedNumberText(double value) {
    const std::string digits = WholeNumberText(value);
    // The sign is left out of the count: "-1234" has four digits, so the space falls after the
    // first one, giving "-1 234".
    const size_t first = !digits.empty() && digits.front() == '-' ? 1 : 0;
    if (digits.size() - first <= 3 || !std::isfinite(value)) return digits;
    std::string out(digits, 0, first);
    const size_t count = digits.size() - first;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out += ' ';
        out += digits[first + i];
    }
    return out;
}

std::string DurationText(double seconds) {
    // Written as a negation so that a value that is not a number also becomes 0.
    if (!(seconds > 0)) seconds = 0;
    const double whole = std::floor(seconds);
    // For 93784 seconds this gives 26 hours and a rest of 184, hence 3 minutes and 4 seconds.
    const double hours = std::floor(whole / 3600);
    const double rest = whole - hours * 3600;
    const int minutes = static_cast<int>(rest / 60);
    const int secs = static_cast<int>(rest - minutes * 60.0);
    return fmt::format("{:02.0f}:{:02d}:{:02d}", hours, minutes, secs);
}

}  // namespace game
