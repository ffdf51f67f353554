#include <gtest/gtest.h>

#include <vector>

#include "util/EasingCurve.h"

using engine::Vec3;
using Util::EasingCurve::GetValue;

namespace {

struct Expected {
    EASING_TYPE type;
    float at[3];  // from 2 to 12 at t = 0.25, 0.5, 0.8
};

// Worked out from the closed forms with Δ = 10 and start = 2.
const Expected kEasingTable[] = {
    {EASING_TYPE::immediate, {4.5f, 7.0f, 10.0f}},
    {EASING_TYPE::linear, {4.5f, 7.0f, 10.0f}},
    {EASING_TYPE::spring, {8.633367f, 12.510158f, 11.723576f}},
    {EASING_TYPE::easeInQuad, {2.625f, 4.5f, 8.4f}},
    {EASING_TYPE::easeOutQuad, {6.375f, 9.5f, 11.6f}},
    {EASING_TYPE::easeInOutQuad, {3.25f, 7.0f, 11.2f}},
    {EASING_TYPE::easeInCubic, {2.15625f, 3.25f, 7.12f}},
    {EASING_TYPE::easeOutCubic, {7.78125f, 10.75f, 11.92f}},
    {EASING_TYPE::easeInOutCubic, {2.625f, 7.0f, 11.68f}},
    {EASING_TYPE::easeInQuart, {2.039062f, 2.625f, 6.096f}},
    {EASING_TYPE::easeOutQuart, {8.835938f, 11.375f, 11.984f}},
    {EASING_TYPE::easeInOutQuart, {2.3125f, 7.0f, 11.872f}},
    {EASING_TYPE::easeInQuint, {2.009766f, 2.3125f, 5.2768f}},
    {EASING_TYPE::easeOutQuint, {9.626953f, 11.6875f, 11.9968f}},
    {EASING_TYPE::easeInOutQuint, {2.15625f, 7.0f, 11.9488f}},
    {EASING_TYPE::easeInSine, {2.761205f, 4.928932f, 8.909830f}},
    {EASING_TYPE::easeOutSine, {5.826834f, 9.071068f, 11.510565f}},
    {EASING_TYPE::easeInOutSine, {3.464466f, 7.0f, 11.045085f}},
    {EASING_TYPE::easeInExpo, {2.055243f, 2.3125f, 4.5f}},
    {EASING_TYPE::easeOutExpo, {10.232233f, 11.6875f, 11.960938f}},
    {EASING_TYPE::easeInOutExpo, {2.15625f, 7.0f, 11.921875f}},
    {EASING_TYPE::easeInCirc, {2.317542f, 3.339746f, 6.0f}},
    {EASING_TYPE::easeOutCirc, {8.614378f, 10.660254f, 11.797959f}},
    {EASING_TYPE::easeInOutCirc, {2.669873f, 7.0f, 11.582576f}},
    {EASING_TYPE::easeInBounce, {2.273438f, 4.34375f, 8.975f}},
    {EASING_TYPE::easeOutBounce, {6.726562f, 9.65625f, 11.4f}},
    {EASING_TYPE::easeInOutBounce, {3.171875f, 7.0f, 10.8625f}},
    {EASING_TYPE::easeInBack, {1.358634f, 1.123025f, 4.941978f}},
    {EASING_TYPE::easeOutBack, {10.174097f, 12.876975f, 12.464506f}},
    {EASING_TYPE::easeInOutBack, {1.003182f, 7.0f, 12.925557f}},
    {EASING_TYPE::easeInElastic, {1.944757f, 1.84375f, 0.75f}},
    {EASING_TYPE::easeOutElastic, {11.116117f, 12.15625f, 12.019531f}},
    {EASING_TYPE::easeInOutElastic, {1.921875f, 7.0f, 11.921875f}},
};

}  // namespace

TEST(EasingCurve, EveryTypeMatchesItsFormulaAtSeveralPoints) {
    const float ts[3] = {0.25f, 0.5f, 0.8f};
    ASSERT_EQ(std::size(kEasingTable), static_cast<std::size_t>(Util::kEasingTypeCount));
    for (const Expected& e : kEasingTable) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(e.type) << " t " << ts[i]);
            EXPECT_NEAR(GetValue(2.0f, 12.0f, ts[i], e.type), e.at[i], 2e-5f);
        }
    }
}

TEST(EasingCurve, EveryTypeStartsAtStartAndEndsAtEnd) {
    // Penner's exponential ease stops 2^-10 short of its ends; everything else lands on them.
    for (int i = 0; i < Util::kEasingTypeCount; ++i) {
        const auto type = static_cast<EASING_TYPE>(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(GetValue(-3.0f, 5.0f, 0.0f, type), -3.0f, 8.0f / 1024.0f + 1e-5f);
        EXPECT_NEAR(GetValue(-3.0f, 5.0f, 1.0f, type), 5.0f, 8.0f / 1024.0f + 1e-5f);
    }
}

TEST(EasingCurve, GetValueLimitsProgressToOneButNamedFunctionsDoNot) {
    EXPECT_FLOAT_EQ(GetValue(0.0f, 10.0f, 1.5f, EASING_TYPE::easeInQuad), 10.0f);
    EXPECT_FLOAT_EQ(Util::EasingCurve::EaseInQuad(0.0f, 10.0f, 1.5f), 22.5f);
    EXPECT_FLOAT_EQ(GetValue(0.0f, 10.0f, 7.0f, EASING_TYPE::easeOutBounce), 10.0f);
    // Linear and spring clamp both ways, also when called by name.
    EXPECT_FLOAT_EQ(Util::EasingCurve::Linear(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(GetValue(0.0f, 10.0f, -0.5f, EASING_TYPE::linear), 0.0f);
    EXPECT_FLOAT_EQ(GetValue(0.0f, 10.0f, -0.5f, EASING_TYPE::spring), 0.0f);
    // No lower limit for the others.
    EXPECT_FLOAT_EQ(GetValue(0.0f, 10.0f, -0.5f, EASING_TYPE::easeInCubic), -1.25f);
}

TEST(EasingCurve, ImmediateAndUnknownTypesInterpolateLinearly) {
    EXPECT_FLOAT_EQ(GetValue(0.0f, 1.0f, 0.5f, EASING_TYPE::immediate), 0.5f);
    EXPECT_FLOAT_EQ(GetValue(0.0f, 1.0f, 0.5f, static_cast<EASING_TYPE>(99)), 0.5f);
    EXPECT_FLOAT_EQ(GetValue(0.0f, 1.0f, 0.5f, static_cast<EASING_TYPE>(-1)), 0.5f);
    const Vec3 v = GetValue(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 0.25f, static_cast<EASING_TYPE>(40));
    EXPECT_EQ(v, (Vec3{0.5f, 1.0f, 1.5f}));
}

TEST(EasingCurve, EaseOutBackOvershootsLessInItsThreeDimensionalForm) {
    EXPECT_NEAR(GetValue(0.0f, 1.0f, 0.8f, EASING_TYPE::easeOutBack), 1.0f + 0.04f * (2.70158f * -0.2f + 1.70158f),
                1e-6f);
    EXPECT_NEAR(GetValue(0.0f, 1.0f, 0.8f, EASING_TYPE::easeOutBack), 1.0465f, 1e-4f);
    const Vec3 v = GetValue(Vec3{0, 0, 0}, Vec3{1, 2, -1}, 0.8f, EASING_TYPE::easeOutBack);
    EXPECT_NEAR(v.x, 1.024f, 1e-6f);
    EXPECT_NEAR(v.y, 2.048f, 1e-6f);
    EXPECT_NEAR(v.z, -1.024f, 1e-6f);
}

TEST(EasingCurve, ThreeDimensionalFormEasesEachAxisAlone) {
    const Vec3 from{1, -2, 3};
    const Vec3 to{4, 6, -5};
    for (int i = 0; i < Util::kEasingTypeCount; ++i) {
        const auto type = static_cast<EASING_TYPE>(i);
        if (type == EASING_TYPE::easeOutBack) continue;
        for (float t : {0.1f, 0.45f, 0.7f, 1.3f}) {
            SCOPED_TRACE(testing::Message() << "type " << i << " t " << t);
            const Vec3 v = GetValue(from, to, t, type);
            EXPECT_FLOAT_EQ(v.x, GetValue(from.x, to.x, t, type));
            EXPECT_FLOAT_EQ(v.y, GetValue(from.y, to.y, t, type));
            EXPECT_FLOAT_EQ(v.z, GetValue(from.z, to.z, t, type));
        }
    }
}

TEST(EasingCurve, ElasticEndsAreExactAndBounceSegmentsMeet) {
    for (auto type : {EASING_TYPE::easeInElastic, EASING_TYPE::easeOutElastic, EASING_TYPE::easeInOutElastic}) {
        EXPECT_EQ(GetValue(3.0f, 7.0f, 0.0f, type), 3.0f);
        EXPECT_EQ(GetValue(3.0f, 7.0f, 1.0f, type), 7.0f);
    }
    // The bounce parabolas touch 1 at each segment boundary.
    for (float edge : {1.0f / 2.75f, 2.0f / 2.75f, 2.5f / 2.75f}) {
        EXPECT_NEAR(Util::EasingCurve::EaseOutBounce(0.0f, 1.0f, edge - 1e-4f),
                    Util::EasingCurve::EaseOutBounce(0.0f, 1.0f, edge + 1e-4f), 2e-3f);
    }
}
