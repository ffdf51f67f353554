#pragma once
// Rotations, scales, colours and plain numbers changed over time, once or back and forth. Each
// returns a sequence for the caller to start on a host (host->StartSequence(...)). Values are
// reported from the first step on; a stopped tween never reports its end nor calls onComplete.

#include <functional>
#include <utility>

#include "engine/core/Vec.h"
#include "engine/scene/Node.h"
#include "engine/sequence/Sequence.h"
#include "util/AnimationCurve.h"
#include "util/EasingCurve.h"
#include "util/EasingType.h"
#include "util/MotionTime.h"

namespace Util::Tween {

using Callback = std::function<void()>;
using FloatCallback = std::function<void(float)>;
using ColorCallback = std::function<void(engine::Color)>;

// Local Euler angles / local scale, scaled time, the 3-D easing forms.
engine::Sequence TweenRotate(engine::Node* target, engine::Vec3 start, engine::Vec3 end, float time, EASING_TYPE easing,
                             Callback onComplete = {});
engine::Sequence TweenRotate(engine::Node* target, engine::Vec3 start, engine::Vec3 end, float time,
                             AnimationCurve animationCurve, Callback onComplete = {});
engine::Sequence TweenScale(engine::Node* target, engine::Vec3 start, engine::Vec3 end, float time, EASING_TYPE easing,
                            Callback onComplete = {});
engine::Sequence TweenScale(engine::Node* target, engine::Vec3 start, engine::Vec3 end, float time,
                            AnimationCurve animationCurve, Callback onComplete = {});

engine::Sequence TweenColor(engine::Color start, engine::Color end, float time, EASING_TYPE easing,
                            Callback onComplete = {}, ColorCallback onChange = {});
// One cycle then `start` and onComplete, or endless cycles when isLoop.
engine::Sequence TweenColorPingPong(engine::Color start, engine::Color end, float time, bool isLoop, EASING_TYPE easing,
                                    Callback onComplete = {}, ColorCallback onChange = {});
// max(loopCount, 1) cycles, then `start` and onComplete.
engine::Sequence TweenColorPingPong(engine::Color start, engine::Color end, float time, int loopCount,
                                    EASING_TYPE easing, Callback onComplete = {}, ColorCallback onChange = {});

engine::Sequence TweenFloat(float start, float end, float time, bool isUnscaleTime, EASING_TYPE easing,
                            Callback onComplete = {}, FloatCallback onChange = {});
engine::Sequence TweenFloat(float start, float end, float time, bool isUnscaleTime, AnimationCurve animationCurve,
                            Callback onComplete = {}, FloatCallback onChange = {});
// Reports `start` at once, waits startDelay seconds, then runs as above.
engine::Sequence TweenFloat(float start, float end, float time, float startDelay, bool isUnscaleTime,
                            EASING_TYPE easing, Callback onComplete = {}, FloatCallback onChange = {});
engine::Sequence TweenFloatPingPong(float start, float end, float time, int loopCount, EASING_TYPE easing,
                                    Callback onComplete = {}, FloatCallback onChange = {});
// Endless cycles.
engine::Sequence TweenFloatPingPong(float start, float end, float time, EASING_TYPE easing,
                                    FloatCallback onChange = {});
engine::Sequence TweenFloatPingPong(float start, float end, float time, AnimationCurve animationCurve,
                                    FloatCallback onChange = {});

// Time since the start on the scaled clock, for a motion shaped by its own formula: reports 0 at
// once, then from the next frame on the seconds gone by (the sum of the frames' times, the last
// one at or past `durationSec`), then onComplete. What starts it (a hit, a landing) takes no time
// itself. An infinite duration runs until stopped. `startSec` starts it that far in (reported
// at once in the place of 0).
engine::Sequence TweenSeconds(float durationSec, FloatCallback onElapsed, Callback onComplete = {},
                              float startSec = 0.0f);

// Each axis goes from start to end and back along the eased triangle (shrinking axes too);
// a cycle that does not loop ends with the scale back at `start`.
engine::Sequence TweenScalePingPong(engine::Node* target, engine::Vec3 start, engine::Vec3 end, float time, bool isLoop,
                                    EASING_TYPE easing, Callback onComplete = {});
engine::Sequence TweenScalePingPong(engine::Node* target, engine::Vec3 start, engine::Vec3 end, float time, bool isLoop,
                                    AnimationCurve animationCurve, Callback onComplete = {});

// Each component a + (b - a) * w.
inline engine::Color LerpColor(engine::Color a, engine::Color b, float w) {
    return {a.r + (b.r - a.r) * w, a.g + (b.g - a.g) * w, a.b + (b.b - a.b) * w, a.a + (b.a - a.a) * w};
}

// Any image type with SetColor(engine::Color); scaled time. The image must outlive the tween
// (its host stops the tween first).
template <typename Image>
engine::Sequence TweenColorUIImage(Image* target, engine::Color start, engine::Color end, float time,
                                   EASING_TYPE easing, Callback onComplete = {}) {
    float p = 0.0f;
    while (p < 1.0f) {
        p = Util::detail::Advance(p, time, false);
        if (target != nullptr) target->SetColor(LerpColor(start, end, EasingCurve::GetValue(0.0f, 1.0f, p, easing)));
        co_await engine::NextFrame();
    }
    if (target != nullptr) target->SetColor(end);
    if (onComplete) onComplete();
}

}  // namespace Util::Tween
