#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"

using namespace engine;

namespace {

TEST(Random, RangesKeepTheirEndsAndSeedsReplay) {
    Random::Seed(42);
    bool sawZero = false, sawHigh = false;
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        int n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);  // exclusive upper end
        sawZero |= n == 0;
        sawHigh |= n == 2;
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        float r = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 2.0f);
        lo = std::min(lo, Random::ValueInclusive());
        hi = std::max(hi, Random::ValueInclusive());
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::OnUnitSphere()), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(sawZero && sawHigh);
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.0f - 1e-4f);
    EXPECT_EQ(Random::Range(5, 5), 5);  // empty range gives its start

    Random::Seed(9);
    uint64_t a = Random::Next();
    Random::Seed(9);
    EXPECT_EQ(Random::Next(), a);
}

}  // namespace

namespace {

// The ends of every range, from the raw draws that reach them.
TEST(Random, RangesMapTheirEndsFromTheRawDraw) {
    constexpr uint64_t kTop = UINT64_MAX;                    // the highest draw
    constexpr uint64_t kLastStep = kTop - (1ull << 40) + 1;  // the lowest draw of the top step
    EXPECT_EQ(Random::ValueFromDraw(0), 0.0f);
    EXPECT_EQ(Random::ValueFromDraw(kTop), 1.0f - 1.0f / 16777216.0f);  // never 1
    EXPECT_EQ(Random::ValueFromDraw(kLastStep), Random::ValueFromDraw(kTop));
    EXPECT_EQ(Random::ValueInclusiveFromDraw(0), 0.0f);
    EXPECT_EQ(Random::ValueInclusiveFromDraw(kTop), 1.0f);
    EXPECT_EQ(Random::RangeFromDraw(-2.0f, 6.0f, 0), -2.0f);
    EXPECT_EQ(Random::RangeFromDraw(-2.0f, 6.0f, kTop), 6.0f);
    EXPECT_NEAR(Random::RangeFromDraw(-2.0f, 6.0f, 1ull << 63), 2.0f, 1e-6f);  // the middle

    // Integers: [min, max), the draw taken modulo the span below the rejected top.
    EXPECT_EQ(Random::RangeFromDraw(0, 3, 0), 0);
    EXPECT_EQ(Random::RangeFromDraw(0, 3, 2), 2);
    EXPECT_EQ(Random::RangeFromDraw(0, 3, 3), 0);
    EXPECT_EQ(Random::RangeFromDraw(-5, -1, 7), -2);
    const uint64_t limit = kTop - kTop % 3;  // 3 divides 2^64 - 1: nothing is rejected
    EXPECT_EQ(limit, kTop);
    EXPECT_EQ(Random::RangeFromDraw(0, 3, kTop - 1), static_cast<int>((kTop - 1) % 3));
    EXPECT_EQ(Random::RangeFromDraw(0, 10, kTop), std::nullopt);  // in the rejected top
    EXPECT_EQ(Random::RangeFromDraw(0, 10, kTop - kTop % 10 - 1), 9);
    EXPECT_EQ(Random::RangeFromDraw(INT32_MIN, INT32_MAX, 0), INT32_MIN);
    EXPECT_EQ(Random::RangeFromDraw(INT32_MIN, INT32_MAX, 0xFFFFFFFEull), INT32_MAX - 1);
    EXPECT_EQ(Random::RangeFromDraw(4, 4, kTop), 4);  // an empty range gives its start
    EXPECT_EQ(Random::RangeFromDraw(4, 1, 0), 4);
}

}  // namespace
