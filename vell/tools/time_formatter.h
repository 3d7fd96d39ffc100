#pragma once

#include <functional>
#include <string>

namespace vell {

// Durations as short display text. The unit suffixes come from four providers that localisation
// may replace; they are asked afresh on every call. Spans are in seconds; fractions of a second
// are dropped, never rounded up.
class TimeFormatter {
public:
    using GetLocalizationDelegate = std::function<std::string()>;

    // An empty provider gives the default suffix.
    static inline GetLocalizationDelegate GetLocalizationForSeconds = [] { return "s"; };
    static inline GetLocalizationDelegate GetLocalizationForMinutes = [] { return "m"; };
    static inline GetLocalizationDelegate GetLocalizationForHours = [] { return "h"; };
    static inline GetLocalizationDelegate GetLocalizationForDays = [] { return "d"; };

    // The largest unit of at least 1 with the next smaller component: "2d 3h", "1m 15s", "45s".
    // A negative span shows its magnitude behind one "-" ("-1m 15s").
    static std::string FormatLongTime(double seconds);
    // "3:05:09", "1:15", "45": hours (whole days left out), minutes and seconds; "-1:15" when
    // negative.
    static std::string FormatShortTime(double seconds);
    // "03:05:09": hours (whole days left out), minutes and seconds, without a sign.
    static std::string FormatHhMmSs(double seconds);
};

}  // namespace vell
