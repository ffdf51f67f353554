#include "engine/core/PortableMath.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace engine {

namespace {

// pi/2 in two parts; the first has 33 significant bits, so k * kHalfPiHi is exact for |k| < 2^20.
constexpr double kHalfPiHi = 1.57079632673412561417e+00;
constexpr double kHalfPiLo = 6.07710050650619224932e-11;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kHalfPi = 1.57079632679489655800e+00;
// Past this, reduction by the two-part pi/2 loses bits; the game never turns that far.
constexpr double kLargest = 1.0e6;

// 1/n!, folded by the compiler (correctly rounded on every compiler), for the Taylor series on
// |r| <= pi/4 to r^19: the first term left out is below 1e-19.
constexpr double InverseFactorial(int n) {
    double f = 1.0;
    for (int i = 2; i <= n; ++i) f *= static_cast<double>(i);
    return 1.0 / f;
}

// The series' coefficients from the highest term down: alternating signs, every other factorial.
template <int First>
constexpr std::array<double, 10> Coefficients() {
    std::array<double, 10> c{};
    for (int i = 0; i < 10; ++i) {
        const int n = First + 18 - 2 * i;
        c[static_cast<std::size_t>(i)] = ((n - First) / 2) % 2 == 0 ? InverseFactorial(n) : -InverseFactorial(n);
    }
    return c;
}

template <int First>
double Series(double r2) {
    static constexpr std::array<double, 10> kC = Coefficients<First>();
    double sum = 0.0;
    for (const double c : kC) sum = sum * r2 + c;
    return sum;
}

double SinSeries(double r) { return r * Series<1>(r * r); }
double CosSeries(double r) { return Series<0>(r * r); }

// The quadrant (0..3) and the remainder of x in [-pi/4, pi/4].
double Reduce(double x, int& quadrant) {
    const double k = std::nearbyint(x * kTwoOverPi);
    quadrant = static_cast<int>(static_cast<long long>(k) & 3);
    return (x - k * kHalfPiHi) - k * kHalfPiLo;
}

double SinCos(double x, bool cosine) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    if (std::fabs(x) > kLargest) return cosine ? std::cos(x) : std::sin(x);
    // The reduction would turn -0 into +0.
    if (x == 0.0) return cosine ? 1.0 : x;
    int q = 0;
    const double r = Reduce(x, q);
    if (cosine) q = (q + 1) & 3;
    switch (q) {
        case 0:
            return SinSeries(r);
        case 1:
            return CosSeries(r);
        case 2:
            return -SinSeries(r);
        default:
            return -CosSeries(r);
    }
}

// atan(t) for t >= 0: two halvings of the angle (atan t = 2 atan(t / (1 + sqrt(1 + t^2)))) bring
// t <= 1 under tan(pi/16) ~ 0.2, where the series to t^43 is exact to double.
double AtanSmall(double t) {
    int doublings = 0;
    for (int i = 0; i < 2; ++i) {
        t = t / (1.0 + std::sqrt(1.0 + t * t));
        ++doublings;
    }
    const double t2 = t * t;
    double sum = 0.0;
    double power = t;
    for (int n = 1; n <= 43; n += 2) {
        sum += (n % 4 == 1 ? power : -power) / static_cast<double>(n);
        power *= t2;
    }
    return sum * static_cast<double>(1 << doublings);
}

}  // namespace

float PortableSin(float x) { return static_cast<float>(SinCos(static_cast<double>(x), false)); }

float PortableCos(float x) { return static_cast<float>(SinCos(static_cast<double>(x), true)); }

float PortableAtan2(float yf, float xf) {
    const double y = yf;
    const double x = xf;
    if (std::isnan(y) || std::isnan(x) || std::isinf(y) || std::isinf(x)) return std::atan2(yf, xf);
    if (y == 0.0) {
        // Signed zeros keep their meaning: atan2(+-0, -x) is +-pi, atan2(+-0, +x) is +-0.
        if (std::signbit(x)) return static_cast<float>(std::copysign(kPi, y));
        return yf;
    }
    if (x == 0.0) return static_cast<float>(std::copysign(kHalfPi, y));
    const double ay = std::fabs(y);
    const double ax = std::fabs(x);
    // The series wants a ratio at most 1: past 45 degrees, the complement.
    double a = ay <= ax ? AtanSmall(ay / ax) : kHalfPi - AtanSmall(ax / ay);
    if (x < 0.0) a = kPi - a;
    return static_cast<float>(std::copysign(a, y));
}

}  // namespace engine
