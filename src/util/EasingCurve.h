#pragma once
// The easing functions, for floats and for 3-D points (each axis alone), and the dispatcher by
// EASING_TYPE. Single precision throughout; nothing here allocates.

#include "engine/core/Vec.h"
#include "util/EasingType.h"

namespace Util::EasingCurve {

// Progress above 1 is limited to 1; immediate, linear and unknown types interpolate linearly.
float GetValue(float start, float end, float val, EASING_TYPE type);
engine::Vec3 GetValue(engine::Vec3 start, engine::Vec3 end, float val, EASING_TYPE type);

// The named functions do not limit `val`, except Immediate, Linear and Spring, which clamp it to [0, 1].
// The 3-D EaseOutBack overshoots with constant 1, not 1.70158.
float Immediate(float start, float end, float val);
engine::Vec3 Immediate(engine::Vec3 start, engine::Vec3 end, float val);
float Linear(float start, float end, float val);
engine::Vec3 Linear(engine::Vec3 start, engine::Vec3 end, float val);
float Spring(float start, float end, float val);
engine::Vec3 Spring(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInQuad(float start, float end, float val);
engine::Vec3 EaseInQuad(engine::Vec3 start, engine::Vec3 end, float val);
float EaseOutQuad(float start, float end, float val);
engine::Vec3 EaseOutQuad(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInOutQuad(float start, float end, float val);
engine::Vec3 EaseInOutQuad(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInCubic(float start, float end, float val);
engine::Vec3 EaseInCubic(engine::Vec3 start, engine::Vec3 end, float val);
float EaseOutCubic(float start, float end, float val);
engine::Vec3 EaseOutCubic(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInOutCubic(float start, float end, float val);
engine::Vec3 EaseInOutCubic(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInQuart(float start, float end, float val);
engine::Vec3 EaseInQuart(engine::Vec3 start, engine::Vec3 end, float val);
float EaseOutQuart(float start, float end, float val);
engine::Vec3 EaseOutQuart(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInOutQuart(float start, float end, float val);
engine::Vec3 EaseInOutQuart(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInQuint(float start, float end, float val);
engine::Vec3 EaseInQuint(engine::Vec3 start, engine::Vec3 end, float val);
float EaseOutQuint(float start, float end, float val);
engine::Vec3 EaseOutQuint(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInOutQuint(float start, float end, float val);
engine::Vec3 EaseInOutQuint(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInSine(float start, float end, float val);
engine::Vec3 EaseInSine(engine::Vec3 start, engine::Vec3 end, float val);
float EaseOutSine(float start, float end, float val);
engine::Vec3 EaseOutSine(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInOutSine(float start, float end, float val);
engine::Vec3 EaseInOutSine(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInExpo(float start, float end, float val);
engine::Vec3 EaseInExpo(engine::Vec3 start, engine::Vec3 end, float val);
float EaseOutExpo(float start, float end, float val);
engine::Vec3 EaseOutExpo(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInOutExpo(float start, float end, float val);
engine::Vec3 EaseInOutExpo(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInCirc(float start, float end, float val);
engine::Vec3 EaseInCirc(engine::Vec3 start, engine::Vec3 end, float val);
float EaseOutCirc(float start, float end, float val);
engine::Vec3 EaseOutCirc(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInOutCirc(float start, float end, float val);
engine::Vec3 EaseInOutCirc(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInBounce(float start, float end, float val);
engine::Vec3 EaseInBounce(engine::Vec3 start, engine::Vec3 end, float val);
float EaseOutBounce(float start, float end, float val);
engine::Vec3 EaseOutBounce(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInOutBounce(float start, float end, float val);
engine::Vec3 EaseInOutBounce(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInBack(float start, float end, float val);
engine::Vec3 EaseInBack(engine::Vec3 start, engine::Vec3 end, float val);
float EaseOutBack(float start, float end, float val);
engine::Vec3 EaseOutBack(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInOutBack(float start, float end, float val);
engine::Vec3 EaseInOutBack(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInElastic(float start, float end, float val);
engine::Vec3 EaseInElastic(engine::Vec3 start, engine::Vec3 end, float val);
float EaseOutElastic(float start, float end, float val);
engine::Vec3 EaseOutElastic(engine::Vec3 start, engine::Vec3 end, float val);
float EaseInOutElastic(float start, float end, float val);
engine::Vec3 EaseInOutElastic(engine::Vec3 start, engine::Vec3 end, float val);

}  // namespace Util::EasingCurve
