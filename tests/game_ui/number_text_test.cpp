#include <gtest/gtest.h>

#include <string>

#include "game/presentation/hud_controller.h"
#include "game/presentation/number_text.h"

namespace game {
namespace {

// The numbers as the damage texts, the run's totals, its time and the HUD's bars write them.
TEST(NumberText, HitsTotalsTimesAndPoolsReadAsAPlayerSeesThem) {
    const struct {
        std::string shown, expected;
    } cases[] = {
        {WholeNumberText(12.5), "12"},
        {WholeNumberText(13.5), "14"},
        {WholeNumberText(0.4), "0"},
        {WholeNumberText(-0.4), "0"},
        // Far past any integer: still every digit, never a wrapped count.
        {WholeNumberText(1e20), "100000000000000000000"},
        {GroupedNumberText(1234.5), "1 234"},
        {GroupedNumberText(999), "999"},
        {GroupedNumberText(1234567), "1 234 567"},
        {GroupedNumberText(-1234), "-1 234"},
        {GroupedNumberText(1e12), "1 000 000 000 000"},
        {DurationText(3725), "01:02:05"},
        {DurationText(59.9), "00:00:59"},
        {DurationText(93784), "26:03:04"},
        {DurationText(-5), "00:00:00"},
        {HUDController::AmountText(0.4f, 100), "1/100"},
        {HUDController::AmountText(0, 100), "0/100"},
        {HUDController::AmountText(99.9f, 100), "99/100"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

}  // namespace
}  // namespace game
