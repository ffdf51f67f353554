#include "util/Tween.h"

#include <algorithm>
#include <cmath>

namespace Util::Tween {

namespace {

using engine::Color;
using engine::Node;
using engine::Sequence;
using engine::Vec3;

// How progress becomes a weight: an easing (limited to 1) or a keyframed curve.
struct Shape {
    EASING_TYPE easing = EASING_TYPE::linear;
    bool useCurve = false;
    AnimationCurve curve;

    float Weight(float p) const { return useCurve ? curve.Evaluate(p) : EasingCurve::GetValue(0.0f, 1.0f, p, easing); }
};

Shape Eased(EASING_TYPE e) { return Shape{e, false, {}}; }
Shape Curved(AnimationCurve c) { return Shape{EASING_TYPE::linear, true, std::move(c)}; }

struct FloatSink {
    float start;
    float end;
    Shape shape;
    FloatCallback onChange;
    bool reportStartFirst = false;

    void Report(float v) const {
        if (onChange) onChange(v);
    }
    void Begin() const {
        if (reportStartFirst) Report(start);
    }
    void Apply(float p) const { Report(start + (end - start) * shape.Weight(p)); }
    void End() const { Report(shape.useCurve ? start + (end - start) * shape.curve.Evaluate(1.0f) : end); }
    void Rest() const { Report(start); }
};

struct ColorSink {
    Color start;
    Color end;
    Shape shape;
    ColorCallback onChange;

    void Report(Color c) const {
        if (onChange) onChange(c);
    }
    void Begin() const {}
    void Apply(float p) const { Report(LerpColor(start, end, shape.Weight(p))); }
    void End() const { Report(end); }
    void Rest() const { Report(start); }
};

// Local Euler angles or local scale of a node, eased with the 3-D forms.
struct NodeSink {
    Node* target;
    Vec3 start;
    Vec3 end;
    Shape shape;
    bool scale;

    void Set(Vec3 v) const {
        if (target == nullptr) return;
        if (scale) {
            target->SetLocalScale(v);
        } else {
            target->SetLocalEulerAngles(v);
        }
    }
    void Begin() const {}
    void Apply(float p) const {
        Set(shape.useCurve ? start + (end - start) * shape.curve.Evaluate(p)
                           : EasingCurve::GetValue(start, end, p, shape.easing));
    }
    void End() const { Set(end); }
    // Ping-pong: each axis start + gap * weight; a zero gap leaves the axis at start.
    void Pulse(float tau) const { Set(start + (end - start) * shape.Weight(tau)); }
    void Rest() const { Set(start); }
};

template <typename Sink>
Sequence RunForward(Sink sink, float time, bool unscaled, float delaySec, Callback onComplete) {
    sink.Begin();
    if (delaySec > 0.0f) co_await engine::WaitSeconds(delaySec, detail::Clock(unscaled));
    float p = 0.0f;
    while (p < 1.0f) {
        p = detail::Advance(p, time, unscaled);
        sink.Apply(p);
        co_await engine::NextFrame();
    }
    sink.End();
    if (onComplete) onComplete();
}

// `cycles` <= 0 runs forever.
template <typename Sink>
Sequence RunPingPong(Sink sink, float time, int cycles, Callback onComplete) {
    const bool endless = cycles <= 0;
    for (int done = 0; endless || done < cycles;) {
        float p = 0.0f;
        while (p < 1.0f) {
            p = detail::Advance(p, time, false);
            if constexpr (requires { sink.Pulse(0.0f); }) {
                sink.Pulse(detail::Triangle(p));
            } else {
                sink.Apply(detail::Triangle(p));
            }
            co_await engine::NextFrame();
        }
        if (!endless) ++done;
    }
    sink.Rest();
    if (onComplete) onComplete();
}

constexpr int kEndless = 0;

}  // namespace

Sequence TweenRotate(Node* target, Vec3 start, Vec3 end, float time, EASING_TYPE easing, Callback onComplete) {
    return RunForward(NodeSink{target, start, end, Eased(easing), false}, time, false, 0.0f, std::move(onComplete));
}

Sequence TweenRotate(Node* target, Vec3 start, Vec3 end, float time, AnimationCurve animationCurve,
                     Callback onComplete) {
    NodeSink sink{target, start, end, Curved(std::move(animationCurve)), false};
    return RunForward(std::move(sink), time, false, 0.0f, std::move(onComplete));
}

Sequence TweenScale(Node* target, Vec3 start, Vec3 end, float time, EASING_TYPE easing, Callback onComplete) {
    return RunForward(NodeSink{target, start, end, Eased(easing), true}, time, false, 0.0f, std::move(onComplete));
}

Sequence TweenScale(Node* target, Vec3 start, Vec3 end, float time, AnimationCurve animationCurve,
                    Callback onComplete) {
    NodeSink sink{target, start, end, Curved(std::move(animationCurve)), true};
    return RunForward(std::move(sink), time, false, 0.0f, std::move(onComplete));
}

Sequence TweenColor(Color start, Color end, float time, EASING_TYPE easing, Callback onComplete,
                    ColorCallback onChange) {
    ColorSink sink{start, end, Eased(easing), std::move(onChange)};
    return RunForward(std::move(sink), time, false, 0.0f, std::move(onComplete));
}

Sequence TweenColorPingPong(Color start, Color end, float time, bool isLoop, EASING_TYPE easing, Callback onComplete,
                            ColorCallback onChange) {
    ColorSink sink{start, end, Eased(easing), std::move(onChange)};
    return RunPingPong(std::move(sink), time, isLoop ? kEndless : 1, std::move(onComplete));
}

Sequence TweenColorPingPong(Color start, Color end, float time, int loopCount, EASING_TYPE easing, Callback onComplete,
                            ColorCallback onChange) {
    ColorSink sink{start, end, Eased(easing), std::move(onChange)};
    return RunPingPong(std::move(sink), time, std::max(loopCount, 1), std::move(onComplete));
}

Sequence TweenFloat(float start, float end, float time, bool isUnscaleTime, EASING_TYPE easing, Callback onComplete,
                    FloatCallback onChange) {
    FloatSink sink{start, end, Eased(easing), std::move(onChange)};
    return RunForward(std::move(sink), time, isUnscaleTime, 0.0f, std::move(onComplete));
}

Sequence TweenFloat(float start, float end, float time, bool isUnscaleTime, AnimationCurve animationCurve,
                    Callback onComplete, FloatCallback onChange) {
    FloatSink sink{start, end, Curved(std::move(animationCurve)), std::move(onChange)};
    return RunForward(std::move(sink), time, isUnscaleTime, 0.0f, std::move(onComplete));
}

Sequence TweenFloat(float start, float end, float time, float startDelay, bool isUnscaleTime, EASING_TYPE easing,
                    Callback onComplete, FloatCallback onChange) {
    FloatSink sink{start, end, Eased(easing), std::move(onChange), true};
    return RunForward(std::move(sink), time, isUnscaleTime, startDelay, std::move(onComplete));
}

Sequence TweenFloatPingPong(float start, float end, float time, int loopCount, EASING_TYPE easing, Callback onComplete,
                            FloatCallback onChange) {
    FloatSink sink{start, end, Eased(easing), std::move(onChange)};
    return RunPingPong(std::move(sink), time, std::max(loopCount, 1), std::move(onComplete));
}

Sequence TweenFloatPingPong(float start, float end, float time, EASING_TYPE easing, FloatCallback onChange) {
    FloatSink sink{start, end, Eased(easing), std::move(onChange)};
    return RunPingPong(std::move(sink), time, kEndless, {});
}

Sequence TweenFloatPingPong(float start, float end, float time, AnimationCurve animationCurve, FloatCallback onChange) {
    FloatSink sink{start, end, Curved(std::move(animationCurve)), std::move(onChange)};
    return RunPingPong(std::move(sink), time, kEndless, {});
}

Sequence TweenSeconds(float durationSec, FloatCallback onElapsed, Callback onComplete, float startSec) {
    float t = startSec;
    if (onElapsed) onElapsed(t);
    // A broken duration ends at the first frame rather than never.
    const float end = std::isnan(durationSec) ? 0.0f : durationSec;
    while (t < end) {
        co_await engine::NextFrame();
        t += detail::FrameSeconds(false);
        if (onElapsed) onElapsed(t);
    }
    if (onComplete) onComplete();
}

Sequence TweenScalePingPong(Node* target, Vec3 start, Vec3 end, float time, bool isLoop, EASING_TYPE easing,
                            Callback onComplete) {
    NodeSink sink{target, start, end, Eased(easing), true};
    return RunPingPong(std::move(sink), time, isLoop ? kEndless : 1, std::move(onComplete));
}

Sequence TweenScalePingPong(Node* target, Vec3 start, Vec3 end, float time, bool isLoop, AnimationCurve animationCurve,
                            Callback onComplete) {
    NodeSink sink{target, start, end, Curved(std::move(animationCurve)), true};
    return RunPingPong(std::move(sink), time, isLoop ? kEndless : 1, std::move(onComplete));
}

}  // namespace Util::Tween
