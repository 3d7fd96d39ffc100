/*
 * Checks the three text forms that TimeFormatter makes from a number of seconds, using one table
 * in which each row gives all three for the same span. A second test swaps the static hook that
 * supplies the minutes suffix and puts it back, as later tests share it.
 */
#include "vell/tools/time_formatter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vell::TimeFormatter;

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kDay = 86400;

TEST(TimeFormatter, ThreeFormsOfOneSpan) {
    struct Case {
        double seconds;
        const char* longForm;
        const char* shortForm;
        const char* fixedForm;
    };
    // The long form shows at most the two largest units, so 3 h 5 min 9 s reads "3h 5m". The short
    // form drops leading units that are zero: 75 gives "1:15". For -0.5 the fraction goes first,
    // leaving zero and no sign.
    const Case cases[] = {
        {0, "0s", "0", "00:00:00"},
        {45, "45s", "45", "00:00:45"},
        {59.9, "59s", "59", "00:00:59"},  // fractions dropped, never rounded up
        {75, "1m 15s", "1:15", "00:01:15"},
        {kHour - 0.5, "59m 59s", "59:59", "00:59:59"},
        {kHour, "1h 0m", "1:00:00", "01:00:00"},
        {3 * kHour + 5 * kMinute + 9, "3h 5m", "3:05:09", "03:05:09"},
        {kDay, "1d 0h", "0:00:00", "00:00:00"},  // whole days never show in the clock forms
        {2 * kDay + 3 * kHour, "2d 3h", "3:00:00", "03:00:00"},
        {400 * kDay + 59, "400d 0h", "0:00:59", "00:00:59"},
        // A negative span: its magnitude behind one sign, and none in the fixed form.
        {-75, "-1m 15s", "-1:15", "00:01:15"},
        {-45, "-45s", "-45", "00:00:45"},
        {-(2 * kDay + 3 * kHour), "-2d 3h", "-3:00:00", "03:00:00"},
        {-0.5, "0s", "0", "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeFormatter::FormatLongTime(c.seconds), c.longForm) << c.seconds;
        EXPECT_EQ(TimeFormatter::FormatShortTime(c.seconds), c.shortForm) << c.seconds;
        EXPECT_EQ(TimeFormatter::FormatHhMmSs(c.seconds), c.fixedForm) << c.seconds;
    }
}

TEST(TimeFormatter, AReplacedSuffixShowsOnTheNextCall) {
    const TimeFormatter::GetLocalizationDelegate original =
        TimeFormatter::GetLocalizationForMinutes;
    int asked = 0;
    TimeFormatter::GetLocalizationForMinutes = [&] {
        ++asked;
        // A different answer on each call would expose a suffix that was cached.
        return std::string(asked == 1 ? " min" : " Min.");
    };
    EXPECT_EQ(TimeFormatter::FormatLongTime(75), "1 min 15s");
    EXPECT_EQ(TimeFormatter::FormatLongTime(3 * kHour + 5 * kMinute), "3h 5 Min.");
    EXPECT_EQ(TimeFormatter::FormatLongTime(45), "45s");  // not asked for what it does not show
    EXPECT_EQ(asked, 2);
    // An empty hook falls back to the built-in "m".
    TimeFormatter::GetLocalizationForMinutes = nullptr;
    EXPECT_EQ(TimeFormatter::FormatLongTime(75), "1m 15s");
    TimeFormatter::GetLocalizationForMinutes = original;
}

}  // namespace
