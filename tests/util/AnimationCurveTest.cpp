#include <gtest/gtest.h>

#include <limits>

#include "util/AnimationCurve.h"

using Util::AnimationCurve;
using Util::Keyframe;

TEST(AnimationCurve, HermiteSegmentFollowsTheTangents) {
    // Flat ends: smoothstep 3s^2 - 2s^3.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.75f), 0.84375f);
    // Slopes 1 at both ends of a 0..1 rise are a straight line.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    // A bump: up with slope 4 from 0, back down with slope -4 at 1, both values 0.
    const AnimationCurve bump({{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, -4.0f, 0.0f}});
    // h10(0.5) = 0.125, h11(0.5) = -0.125: 0.125*4 + (-0.125)*(-4) = 1.
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurve, SeveralKeysPickTheirSegmentAndHoldOutsideTheRange) {
    // Given out of order on purpose.
    const AnimationCurve c({{2.0f, 5.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f, 0.0f}});
    ASSERT_EQ(c.Keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 4.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(9.0f), 5.0f);
}

TEST(AnimationCurve, EmptyOneKeyAndSteppedCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_EQ(AnimationCurve({{0.5f, 7.0f}}).Evaluate(0.1f), 7.0f);
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 2.0f, inf, 0.0f}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 2.0f);
}
