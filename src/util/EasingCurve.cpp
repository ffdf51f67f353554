#include "util/EasingCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/PortableMath.h"

namespace Util::EasingCurve {
namespace {

using engine::Vec3;

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = 2.5949094f;  // kBack * 1.525
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPhase = 0.075f;  // period / 4

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float ElasticWave(float q) { return engine::PortableSin((q - kElasticPhase) * kTwoPi / kElasticPeriod); }

template <float (*F)(float, float, float)>
Vec3 PerAxis(Vec3 s, Vec3 e, float t) {
    return {F(s.x, e.x, t), F(s.y, e.y, t), F(s.z, e.z, t)};
}

}  // namespace

float Immediate(float start, float end, float val) { return Linear(start, end, val); }
float Linear(float start, float end, float val) { return start + (end - start) * Clamp01(val); }

float Spring(float start, float end, float val) {
    const float u = Clamp01(val);
    const float shape = (u + engine::PortableSin(kPi * u * (0.2f + 2.5f * u * u * u)) * std::pow(1.0f - u, 2.2f)) *
                        (1.0f + 1.2f * (1.0f - u));
    return start + (end - start) * shape;
}

float EaseInQuad(float start, float end, float val) { return start + (end - start) * val * val; }
float EaseOutQuad(float start, float end, float val) { return start - (end - start) * val * (val - 2.0f); }
float EaseInOutQuad(float start, float end, float val) {
    const float d = end - start;
    const float s = val * 2.0f;
    if (s < 1.0f) return start + d / 2.0f * s * s;
    return start - d / 2.0f * ((s - 1.0f) * (s - 3.0f) - 1.0f);
}

float EaseInCubic(float start, float end, float val) { return start + (end - start) * val * val * val; }
float EaseOutCubic(float start, float end, float val) {
    const float a = val - 1.0f;
    return start + (end - start) * (a * a * a + 1.0f);
}
float EaseInOutCubic(float start, float end, float val) {
    const float d = end - start;
    const float s = val * 2.0f;
    if (s < 1.0f) return start + d / 2.0f * s * s * s;
    const float r = s - 2.0f;
    return start + d / 2.0f * (r * r * r + 2.0f);
}

float EaseInQuart(float start, float end, float val) { return start + (end - start) * val * val * val * val; }
float EaseOutQuart(float start, float end, float val) {
    const float a = val - 1.0f;
    return start - (end - start) * (a * a * a * a - 1.0f);
}
float EaseInOutQuart(float start, float end, float val) {
    const float d = end - start;
    const float s = val * 2.0f;
    if (s < 1.0f) return start + d / 2.0f * s * s * s * s;
    const float r = s - 2.0f;
    return start - d / 2.0f * (r * r * r * r - 2.0f);
}

float EaseInQuint(float start, float end, float val) { return start + (end - start) * val * val * val * val * val; }
float EaseOutQuint(float start, float end, float val) {
    const float a = val - 1.0f;
    return start + (end - start) * (a * a * a * a * a + 1.0f);
}
float EaseInOutQuint(float start, float end, float val) {
    const float d = end - start;
    const float s = val * 2.0f;
    if (s < 1.0f) return start + d / 2.0f * s * s * s * s * s;
    const float r = s - 2.0f;
    return start + d / 2.0f * (r * r * r * r * r + 2.0f);
}

float EaseInSine(float start, float end, float val) {
    const float d = end - start;
    return start + d - d * engine::PortableCos(val * kHalfPi);
}
float EaseOutSine(float start, float end, float val) {
    return start + (end - start) * engine::PortableSin(val * kHalfPi);
}
float EaseInOutSine(float start, float end, float val) {
    return start - (end - start) / 2.0f * (engine::PortableCos(kPi * val) - 1.0f);
}

float EaseInExpo(float start, float end, float val) { return start + (end - start) * std::exp2(10.0f * (val - 1.0f)); }
float EaseOutExpo(float start, float end, float val) {
    return start + (end - start) * (1.0f - std::exp2(-10.0f * val));
}
float EaseInOutExpo(float start, float end, float val) {
    const float d = end - start;
    const float s = val * 2.0f;
    if (s < 1.0f) return start + d / 2.0f * std::exp2(10.0f * (s - 1.0f));
    return start + d / 2.0f * (2.0f - std::exp2(-10.0f * (s - 1.0f)));
}

float EaseInCirc(float start, float end, float val) {
    return start - (end - start) * (std::sqrt(1.0f - val * val) - 1.0f);
}
float EaseOutCirc(float start, float end, float val) {
    const float a = val - 1.0f;
    return start + (end - start) * std::sqrt(1.0f - a * a);
}
float EaseInOutCirc(float start, float end, float val) {
    const float d = end - start;
    const float s = val * 2.0f;
    if (s < 1.0f) return start - d / 2.0f * (std::sqrt(1.0f - s * s) - 1.0f);
    const float r = s - 2.0f;
    return start + d / 2.0f * (std::sqrt(1.0f - r * r) + 1.0f);
}

float EaseOutBounce(float start, float end, float val) {
    constexpr float k = 7.5625f;
    const float d = end - start;
    float t = val;
    if (t < 1.0f / 2.75f) return start + d * (k * t * t);
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return start + d * (k * t * t + 0.75f);
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return start + d * (k * t * t + 0.9375f);
    }
    t -= 2.625f / 2.75f;
    return start + d * (k * t * t + 0.984375f);
}
float EaseInBounce(float start, float end, float val) {
    const float d = end - start;
    return start + d - EaseOutBounce(0.0f, d, 1.0f - val);
}
float EaseInOutBounce(float start, float end, float val) {
    const float d = end - start;
    if (val < 0.5f) return start + (d - EaseOutBounce(0.0f, d, 1.0f - val * 2.0f)) / 2.0f;
    return start + d / 2.0f + EaseOutBounce(0.0f, d, val * 2.0f - 1.0f) / 2.0f;
}

float EaseInBack(float start, float end, float val) {
    return start + (end - start) * val * val * ((kBack + 1.0f) * val - kBack);
}
float EaseOutBack(float start, float end, float val) {
    const float a = val - 1.0f;
    return start + (end - start) * (a * a * ((kBack + 1.0f) * a + kBack) + 1.0f);
}
float EaseInOutBack(float start, float end, float val) {
    const float d = end - start;
    const float s = val * 2.0f;
    if (s < 1.0f) return start + d / 2.0f * (s * s * ((kBackInOut + 1.0f) * s - kBackInOut));
    const float r = s - 2.0f;
    return start + d / 2.0f * (r * r * ((kBackInOut + 1.0f) * r + kBackInOut) + 2.0f);
}

float EaseInElastic(float start, float end, float val) {
    if (val == 0.0f) return start;
    if (val == 1.0f) return end;
    const float a = val - 1.0f;
    return start - (end - start) * std::exp2(10.0f * a) * ElasticWave(a);
}
float EaseOutElastic(float start, float end, float val) {
    if (val == 0.0f) return start;
    if (val == 1.0f) return end;
    const float d = end - start;
    return start + d + d * std::exp2(-10.0f * val) * ElasticWave(val);
}
float EaseInOutElastic(float start, float end, float val) {
    const float s = val * 2.0f;
    if (val == 0.0f) return start;
    if (s == 2.0f) return end;
    const float d = end - start;
    const float q = s - 1.0f;
    if (s < 1.0f) return start - d / 2.0f * std::exp2(10.0f * q) * ElasticWave(q);
    return start + d + d / 2.0f * std::exp2(-10.0f * q) * ElasticWave(q);
}

// 3-D forms: each axis eased alone, except EaseOutBack (overshoot constant 1).
Vec3 Immediate(Vec3 s, Vec3 e, float t) { return PerAxis<Immediate>(s, e, t); }
Vec3 Linear(Vec3 s, Vec3 e, float t) { return PerAxis<Linear>(s, e, t); }
Vec3 Spring(Vec3 s, Vec3 e, float t) { return PerAxis<Spring>(s, e, t); }
Vec3 EaseInQuad(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInQuad>(s, e, t); }
Vec3 EaseOutQuad(Vec3 s, Vec3 e, float t) { return PerAxis<EaseOutQuad>(s, e, t); }
Vec3 EaseInOutQuad(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInOutQuad>(s, e, t); }
Vec3 EaseInCubic(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInCubic>(s, e, t); }
Vec3 EaseOutCubic(Vec3 s, Vec3 e, float t) { return PerAxis<EaseOutCubic>(s, e, t); }
Vec3 EaseInOutCubic(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInOutCubic>(s, e, t); }
Vec3 EaseInQuart(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInQuart>(s, e, t); }
Vec3 EaseOutQuart(Vec3 s, Vec3 e, float t) { return PerAxis<EaseOutQuart>(s, e, t); }
Vec3 EaseInOutQuart(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInOutQuart>(s, e, t); }
Vec3 EaseInQuint(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInQuint>(s, e, t); }
Vec3 EaseOutQuint(Vec3 s, Vec3 e, float t) { return PerAxis<EaseOutQuint>(s, e, t); }
Vec3 EaseInOutQuint(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInOutQuint>(s, e, t); }
Vec3 EaseInSine(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInSine>(s, e, t); }
Vec3 EaseOutSine(Vec3 s, Vec3 e, float t) { return PerAxis<EaseOutSine>(s, e, t); }
Vec3 EaseInOutSine(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInOutSine>(s, e, t); }
Vec3 EaseInExpo(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInExpo>(s, e, t); }
Vec3 EaseOutExpo(Vec3 s, Vec3 e, float t) { return PerAxis<EaseOutExpo>(s, e, t); }
Vec3 EaseInOutExpo(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInOutExpo>(s, e, t); }
Vec3 EaseInCirc(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInCirc>(s, e, t); }
Vec3 EaseOutCirc(Vec3 s, Vec3 e, float t) { return PerAxis<EaseOutCirc>(s, e, t); }
Vec3 EaseInOutCirc(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInOutCirc>(s, e, t); }
Vec3 EaseInBounce(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInBounce>(s, e, t); }
Vec3 EaseOutBounce(Vec3 s, Vec3 e, float t) { return PerAxis<EaseOutBounce>(s, e, t); }
Vec3 EaseInOutBounce(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInOutBounce>(s, e, t); }
Vec3 EaseInBack(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInBack>(s, e, t); }
Vec3 EaseOutBack(Vec3 s, Vec3 e, float t) {
    const float a = t - 1.0f;
    const float shape = a * a * (2.0f * a + 1.0f) + 1.0f;
    return s + (e - s) * shape;
}
Vec3 EaseInOutBack(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInOutBack>(s, e, t); }
Vec3 EaseInElastic(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInElastic>(s, e, t); }
Vec3 EaseOutElastic(Vec3 s, Vec3 e, float t) { return PerAxis<EaseOutElastic>(s, e, t); }
Vec3 EaseInOutElastic(Vec3 s, Vec3 e, float t) { return PerAxis<EaseInOutElastic>(s, e, t); }

namespace {

using FloatFn = float (*)(float, float, float);
using Vec3Fn = Vec3 (*)(Vec3, Vec3, float);

// Indexed by EASING_TYPE's value.
constexpr std::array<FloatFn, kEasingTypeCount> kFloatTable = {
    Immediate,      Linear,         Spring,        EaseInQuad,     EaseOutQuad,      EaseInOutQuad,   EaseInCubic,
    EaseOutCubic,   EaseInOutCubic, EaseInQuart,   EaseOutQuart,   EaseInOutQuart,   EaseInQuint,     EaseOutQuint,
    EaseInOutQuint, EaseInSine,     EaseOutSine,   EaseInOutSine,  EaseInExpo,       EaseOutExpo,     EaseInOutExpo,
    EaseInCirc,     EaseOutCirc,    EaseInOutCirc, EaseInBounce,   EaseOutBounce,    EaseInOutBounce, EaseInBack,
    EaseOutBack,    EaseInOutBack,  EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
constexpr std::array<Vec3Fn, kEasingTypeCount> kVec3Table = {
    Immediate,      Linear,         Spring,        EaseInQuad,     EaseOutQuad,      EaseInOutQuad,   EaseInCubic,
    EaseOutCubic,   EaseInOutCubic, EaseInQuart,   EaseOutQuart,   EaseInOutQuart,   EaseInQuint,     EaseOutQuint,
    EaseInOutQuint, EaseInSine,     EaseOutSine,   EaseInOutSine,  EaseInExpo,       EaseOutExpo,     EaseInOutExpo,
    EaseInCirc,     EaseOutCirc,    EaseInOutCirc, EaseInBounce,   EaseOutBounce,    EaseInOutBounce, EaseInBack,
    EaseOutBack,    EaseInOutBack,  EaseInElastic, EaseOutElastic, EaseInOutElastic,
};

int TableIndex(EASING_TYPE type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kEasingTypeCount ? i : static_cast<int>(EASING_TYPE::linear);
}

}  // namespace

float GetValue(float start, float end, float val, EASING_TYPE type) {
    return kFloatTable[TableIndex(type)](start, end, std::min(val, 1.0f));
}

Vec3 GetValue(Vec3 start, Vec3 end, float val, EASING_TYPE type) {
    return kVec3Table[TableIndex(type)](start, end, std::min(val, 1.0f));
}

}  // namespace Util::EasingCurve
