/*
 * Splits a number of seconds once, in Span, into days, hours, minutes and seconds, from which the
 * three formats print what they need. The undivided total chooses the layout, while the wrapped
 * parts supply the digits.
 */
#include "vell/tools/time_formatter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace vell {
namespace {

// The readings of a span, taken from its magnitude.
struct Span {
    bool negative;
    double totalSeconds;  // fractional
    std::int64_t days;
    int hours;
    int minutes;
    int seconds;

    explicit Span(double value) {
        // NaN and the infinities count as 0, because converting them to an integer below would be
        // undefined.
        if (!std::isfinite(value)) value = 0;
        totalSeconds = std::fabs(value);
        // Whole seconds only; a span beyond what fits is held at the largest that does.
        const double whole = std::min(std::floor(totalSeconds), 9.0e15);
        const auto total = static_cast<std::int64_t>(whole);
        // The sign needs at least one whole second: -0.4 shows as "0s", not "-0s", while -75.9
        // shows as "-1m 15s".
        negative = value < 0 && total > 0;
        // For 183909 seconds: 2 days, 51 % 24 = 3 hours, 3065 % 60 = 5 minutes and 9 seconds.
        days = total / 86400;
        hours = static_cast<int>(total / 3600 % 24);
        minutes = static_cast<int>(total / 60 % 60);
        seconds = static_cast<int>(total % 60);
    }
    double TotalDays() const { return totalSeconds / 86400; }
    double TotalHours() const { return totalSeconds / 3600; }
    double TotalMinutes() const { return totalSeconds / 60; }
    const char* Sign() const { return negative ? "-" : ""; }
};

// Calling an empty std::function would throw, hence the test.
std::string Suffix(const TimeFormatter::GetLocalizationDelegate& provider, const char* fallback) {
    return provider ? provider() : fallback;
}

}  // namespace

// The smaller unit is printed even when it is zero, so 86400 gives "1d 0h".
std::string TimeFormatter::FormatLongTime(double value) {
    const Span span(value);
    if (span.TotalDays() >= 1)
        return fmt::format("{}{}{} {}{}", span.Sign(), span.days,
                           Suffix(GetLocalizationForDays, "d"), span.hours,
                           Suffix(GetLocalizationForHours, "h"));
    if (span.TotalHours() >= 1)
        return fmt::format("{}{}{} {}{}", span.Sign(), span.hours,
                           Suffix(GetLocalizationForHours, "h"), span.minutes,
                           Suffix(GetLocalizationForMinutes, "m"));
    if (span.TotalMinutes() >= 1)
        return fmt::format("{}{}{} {}{}", span.Sign(), span.minutes,
                           Suffix(GetLocalizationForMinutes, "m"), span.seconds,
                           Suffix(GetLocalizationForSeconds, "s"));
    return fmt::format("{}{}{}", span.Sign(), span.seconds, Suffix(GetLocalizationForSeconds, "s"));
}

std::string TimeFormatter::FormatShortTime(double value) {
    const Span span(value);
    // Tests the total, not the wrapped hours: exactly one day still takes the three-part layout
    // and gives "0:00:00".
    if (span.TotalHours() >= 1)
        return fmt::format("{}{}:{:02}:{:02}", span.Sign(), span.hours, span.minutes, span.seconds);
    if (span.TotalMinutes() >= 1)
        return fmt::format("{}{}:{:02}", span.Sign(), span.minutes, span.seconds);
    return fmt::format("{}{}", span.Sign(), span.seconds);
}

// The sign is dropped, so -75 and 75 both give "00:01:15".
std::string TimeFormatter::FormatHhMmSs(double value) {
    const Span span(value);
    return fmt::format("{:02}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
}

}  // namespace vell
