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
