/*
 * Checks a time-to-value curve against a table of worked points, then adds keys one by one to see
 * how they are ordered and replaced.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_curve.h"

using namespace engine;

namespace {

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time, expected;
    };
    // The slow start is worked by hand: with flat tangents over 0 to 1 the curve is 3t² - 2t³, so
    // t = 0.1 gives 0.03 - 0.002 = 0.028.
    const Case cases[] = {
        {"empty is zero", AnimationCurve(), 0.3f, 0},
        {"constant", AnimationCurve::Constant(2), 5, 2},
        {"linear midpoint", AnimationCurve::Linear(0, 0, 2, 4), 1, 2},
        {"linear quarter", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {"before the first key", AnimationCurve::Linear(1, 3, 2, 5), -4, 3},
        {"after the last key", AnimationCurve::Linear(1, 3, 2, 5), 9, 5},
        {"ease in-out midpoint", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out starts slowly", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
        {"keys out of order are sorted", AnimationCurve({{1, 1, 1, 1}, {0, 0, 1, 1}}), 0.5f, 0.5f},
        {"a bump with flat ends", AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}),
         0.5f, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-4f) << c.name;
}

// The later key goes in first, so order has to come from AddKey. The second key at time 1 leaves
// two keys and turns 10 into 20.
TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReplacesAKeyAtTheSameTime) {
    AnimationCurve curve;
    curve.AddKey({1, 10, 0, 0});
    curve.AddKey({0, 0, 0, 0});
    curve.AddKey({1, 20, 0, 0});
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys()[0].Time, 0);
    EXPECT_EQ(curve.Keys()[1].Value, 20);
}

}  // namespace
