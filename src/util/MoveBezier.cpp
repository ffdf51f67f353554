#include <algorithm>
#include <cmath>

#include "engine/core/PortableMath.h"
#include "engine/core/Random.h"
#include "util/EasingCurve.h"
#include "util/MotionTime.h"
#include "util/Move.h"

namespace Util::Move {
namespace {

using engine::Node;
using engine::Sequence;
using engine::Vec3;

// Where a Bezier step goes and how progress maps onto the curve; one driver serves every member.
struct BezierSink {
    Node* target = nullptr;
    bool isWorld = true;
    PointCallback onChangePosi;
    ProgressCallback onUpdate;
    bool eased = false;
    EASING_TYPE easing = EASING_TYPE::linear;

    float CurveT(float t) const {
        return eased ? std::clamp(EasingCurve::GetValue(0.0f, 1.0f, t, easing), 0.0f, 1.0f) : t;
    }
    void Put(Vec3 p) const {
        if (target != nullptr) {
            if (isWorld) {
                target->SetPosition(p);
            } else {
                target->SetLocalPosition(p);
            }
        }
        if (onChangePosi) onChangePosi(p);
    }
};

Sequence RunBezier(BezierControl control, BezierSink sink, float durationSec, bool unscaled, Callback onComplete) {
    sink.Put(control.First());
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::NextFrame();
        t = std::clamp(detail::Advance(t, durationSec, unscaled), 0.0f, 1.0f);
        sink.Put(control.Evaluate(sink.CurveT(t)));
        if (sink.onUpdate) sink.onUpdate(t);
    }
    co_await engine::NextFrame();
    sink.Put(control.Last());
    if (onComplete) onComplete();
}

float SpeedDuration(const BezierControl& control, float moveSpeed) {
    return moveSpeed > 0.0f ? GetBezierDistance(control) / moveSpeed : 0.0f;
}

BezierControl Quadratic(Vec3 from, Vec3 middle, Vec3 to) { return BezierControl({from, middle, to}); }

BezierSink OnNode(Node* target, bool isWorld) {
    BezierSink sink;
    sink.target = target;
    sink.isWorld = isWorld;
    return sink;
}

bool EvenOdds() { return engine::Random::Game().Value() < 0.5f; }

}  // namespace

Sequence BezierMoveByTime(Vec3 from, Vec3 to, float moveTime, PointCallback onChangePosi, Callback onComplete) {
    BezierSink sink;
    sink.onChangePosi = std::move(onChangePosi);
    return RunBezier(GetRandomBezierPosSmall(from, to), std::move(sink), moveTime, false, std::move(onComplete));
}

Sequence BezierMoveByTime(Node* target, BezierControl array_move, bool isWorld, float moveTime, Callback onComplete) {
    BezierSink sink = OnNode(target, isWorld);
    return RunBezier(std::move(array_move), std::move(sink), moveTime, false, std::move(onComplete));
}

Sequence BezierMoveBySpeed(BezierControl arrayMove, float moveSpeed, PointCallback onChangePosi, Callback onComplete) {
    BezierSink sink;
    sink.onChangePosi = std::move(onChangePosi);
    const float duration = SpeedDuration(arrayMove, moveSpeed);
    return RunBezier(std::move(arrayMove), std::move(sink), duration, false, std::move(onComplete));
}

Sequence BezierMoveBySpeed(Vec3 from, Vec3 to, float moveSpeed, PointCallback onChangePosi, Callback onComplete) {
    return BezierMoveBySpeed(GetRandomBezierPosMissile(from, to), moveSpeed, std::move(onChangePosi),
                             std::move(onComplete));
}

Sequence BezierMoveBySpeed(Node* target, BezierControl array_move, bool isUnscaledTime, bool isWorld, float moveSpeed,
                           Callback onComplete) {
    BezierSink sink = OnNode(target, isWorld);
    const float duration = SpeedDuration(array_move, moveSpeed);
    return RunBezier(std::move(array_move), std::move(sink), duration, isUnscaledTime, std::move(onComplete));
}

Sequence BezierMoveBySpeed(Node* target, BezierControl array_move, bool isWorld, float moveSpeed,
                           EASING_TYPE easingType, Callback onComplete) {
    BezierSink sink = OnNode(target, isWorld);
    sink.eased = true;
    sink.easing = easingType;
    const float duration = SpeedDuration(array_move, moveSpeed);
    return RunBezier(std::move(array_move), std::move(sink), duration, false, std::move(onComplete));
}

Sequence BezierMoveBySpeed(Node* moveTarget, BezierControl array_move, bool isWorld, float moveSpeed,
                           ProgressCallback onUpdate, Callback onComplete) {
    BezierSink sink = OnNode(moveTarget, isWorld);
    sink.onUpdate = std::move(onUpdate);
    const float duration = SpeedDuration(array_move, moveSpeed);
    return RunBezier(std::move(array_move), std::move(sink), duration, false, std::move(onComplete));
}

BezierControl GetRandomBezierPosSmall(Vec3 from, Vec3 to) {
    engine::Random& rng = engine::Random::Game();
    const float x = EvenOdds() ? to.x : from.x;
    const float r = 0.33f + 0.33f * rng.Value();
    return Quadratic(from, {x, from.y + (to.y - from.y) * r, from.z}, to);
}

BezierControl GetRandomBezierPosMissile(Vec3 from, Vec3 to) {
    const engine::Vec2 back = (from - to).XY().Normalized();
    const float side = EvenOdds() ? 1.0f : -1.0f;
    const engine::Vec2 middle = from.XY() + back + engine::Vec2{back.y, -back.x} * (2.0f * side);
    return Quadratic(from, {middle.x, middle.y, from.z}, to);
}

BezierControl GetRandomBezierPos(Vec3 from, Vec3 to) {
    engine::Random& rng = engine::Random::Game();
    const Vec3 d = to - from;
    const float theta = engine::PortableAtan2(d.y, d.x);
    const float dist = d.Length();
    const float along = dist / 3.0f + dist / 3.0f * rng.Value();
    const float quarterTurn = 90.0f * engine::kDegToRad;
    const float phi = EvenOdds() ? theta + quarterTurn : theta - quarterTurn;
    const float half = dist / 2.0f;
    const Vec3 middle{from.x + along * engine::PortableCos(theta) + half * engine::PortableCos(phi),
                      from.y + along * engine::PortableSin(theta) + half * engine::PortableSin(phi), from.z};
    return Quadratic(from, middle, to);
}

float GetBezierDistance(const BezierControl& arrayMove) {
    if (arrayMove.Empty()) return 0.0f;
    Vec3 previous = arrayMove.First();
    float t = 0.0f;
    float length = 0.0f;
    for (int i = 0; i < 20; ++i) {
        t = std::min(t + 0.05f, 1.0f);
        const Vec3 point = arrayMove.Evaluate(t);
        length += engine::Distance(previous, point);
        previous = point;
    }
    return length;
}

}  // namespace Util::Move
