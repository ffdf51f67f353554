// The game's sine, cosine and arc tangent must give the same bits on every platform, and those
// bits must be the correctly rounded ones: the double result of this machine's libm rounded once
// to float stands in for them (a wrong series term or a bad reduction is off by far more).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/PortableMath.h"

using engine::PortableAtan2;
using engine::PortableCos;
using engine::PortableSin;

namespace {

std::uint32_t Bits(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// One float step apart counts as a miss: the comparison is by bits.
int Misses(float (*portable)(float), double (*reference)(double), float from, float to, int steps) {
    int misses = 0;
    for (int i = 0; i <= steps; ++i) {
        const float x = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        if (Bits(portable(x)) != Bits(static_cast<float>(reference(static_cast<double>(x))))) ++misses;
    }
    return misses;
}

double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }

}  // namespace

TEST(PortableMath, SineAndCosineAreTheCorrectlyRoundedValuesOverEveryQuadrant) {
    const struct { float from, to; } ranges[] = {{-1e-3f, 1e-3f}, {-3.2f, 3.2f}, {-20.0f, 20.0f}, {500.0f, 800.0f}};
    for (const auto& r : ranges) {
        EXPECT_EQ(Misses(&PortableSin, &Sin, r.from, r.to, 200000), 0) << "sin on " << r.from << ".." << r.to;
        EXPECT_EQ(Misses(&PortableCos, &Cos, r.from, r.to, 200000), 0) << "cos on " << r.from << ".." << r.to;
    }
}

TEST(PortableMath, SineAndCosineKeepTheirExactAndSpecialValues) {
    EXPECT_EQ(Bits(PortableSin(0.0f)), Bits(0.0f));
    EXPECT_EQ(Bits(PortableSin(-0.0f)), Bits(-0.0f));
    EXPECT_EQ(PortableCos(0.0f), 1.0f);
    EXPECT_TRUE(std::isnan(PortableSin(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(PortableCos(std::numeric_limits<float>::quiet_NaN())));
    // Far past any angle the game turns, the value still is a sine.
    EXPECT_LE(std::fabs(PortableSin(3.0e7f)), 1.0f);
}

TEST(PortableMath, ArcTangentIsCorrectlyRoundedInEveryOctant) {
    int misses = 0;
    int tried = 0;
    for (int i = -150; i <= 150; ++i) {
        for (int j = -150; j <= 150; ++j) {
            const float y = static_cast<float>(i) * 0.037f;
            const float x = static_cast<float>(j) * 0.041f;
            if (x == 0.0f && y == 0.0f) continue;
            ++tried;
            const float want = static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
            if (Bits(PortableAtan2(y, x)) != Bits(want)) ++misses;
        }
    }
    EXPECT_EQ(misses, 0) << "of " << tried;
}

TEST(PortableMath, ArcTangentOfAxesAndSignedZerosIsTheLibrarysOwn) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float y, x;
    } cases[] = {{0.0f, 1.0f}, {-0.0f, 1.0f}, {0.0f, -1.0f}, {-0.0f, -1.0f}, {0.0f, 0.0f}, {-0.0f, -0.0f},
                 {1.0f, 0.0f}, {-1.0f, 0.0f}, {1.0f, inf},   {1.0f, -inf},   {inf, 1.0f},  {-inf, -inf}};
    for (const auto& c : cases) {
        EXPECT_EQ(Bits(PortableAtan2(c.y, c.x)), Bits(static_cast<float>(std::atan2(c.y, c.x))))
            << "atan2(" << c.y << ", " << c.x << ")";
    }
    EXPECT_TRUE(std::isnan(PortableAtan2(std::numeric_limits<float>::quiet_NaN(), 1.0f)));
}
