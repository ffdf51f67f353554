#include "util/Move.h"

#include <algorithm>

#include "util/EasingCurve.h"
#include "util/MotionTime.h"

namespace Util::Move {
namespace {

using engine::Node;
using engine::NodeRef;
using engine::Sequence;
using engine::Vec2;
using engine::Vec3;

void Place(Node* target, Vec3 p, bool isWorld) {
    if (target == nullptr) return;
    if (isWorld) {
        target->SetPosition(p);
    } else {
        target->SetLocalPosition(p);
    }
}

void Call(const Callback& cb) {
    if (cb) cb();
}

float SpeedDuration(Vec3 from, Vec3 to, float speed) {
    return speed > 0.0f ? engine::Distance(from, to) / speed : 0.0f;
}

// How MoveByTime maps progress to a position: an easing, or a curve (unclamped).
struct Path {
    Vec3 from;
    Vec3 to;
    EASING_TYPE type = EASING_TYPE::linear;
    bool useCurve = false;
    AnimationCurve curve;

    Vec3 At(float p) const {
        if (useCurve) return from + (to - from) * curve.Evaluate(p);
        return EasingCurve::GetValue(from, to, p, type);
    }
};

Sequence RunMoveByTime(NodeRef target, Path path, bool isWorld, float delay, float time, bool unscaled,
                       Callback onComplete) {
    if (delay > 0.0f) co_await engine::WaitSeconds(delay, engine::TimeKind::Scaled);
    float p = 0.0f;
    while (p < 1.0f) {
        Node* node = target.Get();
        if (node == nullptr) {
            Call(onComplete);
            co_return;
        }
        p = detail::Advance(p, time, unscaled);
        Place(node, path.At(p), isWorld);
        co_await engine::NextFrame();
    }
    if (Node* node = target.Get()) Place(node, path.to, isWorld);
    Call(onComplete);
}

struct Goal {
    Vec3 fixed;
    NodeRef node;
    bool follows = false;

    Vec3 Position() {
        if (follows) {
            if (Node* n = node.Get()) fixed = n->Position();
        }
        return fixed;
    }
};

Sequence RunHoming(Node* target, Goal goal, Vec2 startDirection, float directChangeSpeed, float moveSpeed,
                   DirectionCallback onChangeDirection, Callback onComplete) {
    if (target == nullptr) co_return;
    float w = 0.0f;
    for (;;) {
        const float dt = detail::FrameSeconds(false);
        const Vec3 p = target->Position();
        const Vec3 g = goal.Position();
        const Vec2 offset = (g - p).XY();
        if (offset.Length() <= dt * moveSpeed) {
            target->SetPosition({g.x, g.y, p.z});
            Call(onComplete);
            co_return;
        }
        w = std::min(w + dt * directChangeSpeed, 1.0f);
        const Vec2 heading = (startDirection + (offset - startDirection) * w).Normalized();
        const Vec2 step = heading * (dt * moveSpeed);
        target->SetPosition({p.x + step.x, p.y + step.y, p.z});
        if (onChangeDirection) onChangeDirection(heading);
        co_await engine::NextFrame();
    }
}

}  // namespace

Sequence MoveBySpeed(Node* target, Vec3 from, Vec3 to, bool isWorld, bool isUnscaleTime, float delay, float speed,
                     EASING_TYPE type, Callback onComplete) {
    if (delay > 0.0f) co_await engine::WaitSeconds(delay, detail::Clock(isUnscaleTime));
    const float duration = SpeedDuration(from, to, speed);
    float p = 0.0f;
    Place(target, EasingCurve::GetValue(from, to, 0.0f, type), isWorld);
    for (;;) {
        co_await engine::NextFrame();
        p = detail::Advance(p, duration, isUnscaleTime);
        if (p >= 1.0f) break;
        Place(target, EasingCurve::GetValue(from, to, p, type), isWorld);
    }
    Place(target, to, isWorld);
    Call(onComplete);
}

Sequence MoveBySpeed(Node* target, Vec3 from, Vec3 to, bool isWorld, bool isUnscaleTime, float speed, EASING_TYPE type,
                     Callback onComplete) {
    return MoveBySpeed(target, from, to, isWorld, isUnscaleTime, 0.0f, speed, type, std::move(onComplete));
}

Sequence MoveBySpeed(Node* target, Vec3 from, Vec3 to, bool isWorld, float speed, AnimationCurve animationCurve,
                     Callback onComplete) {
    const float duration = SpeedDuration(from, to, speed);
    float p = 0.0f;
    while (p < 1.0f) {
        p = detail::Advance(p, duration, false);
        Place(target, from + (to - from) * std::clamp(animationCurve.Evaluate(p), 0.0f, 1.0f), isWorld);
        co_await engine::NextFrame();
    }
    Place(target, to, isWorld);
    Call(onComplete);
}

Sequence MoveByTime(NodeRef target, Vec3 from, Vec3 to, bool isWorld, float time, EASING_TYPE type, Callback onComplete,
                    bool isUnscaledTime) {
    return RunMoveByTime(target, Path{from, to, type, false, {}}, isWorld, 0.0f, time, isUnscaledTime,
                         std::move(onComplete));
}

Sequence MoveByTime(NodeRef target, Vec3 from, Vec3 to, bool isWorld, float delay, float time, EASING_TYPE type,
                    Callback onComplete, bool isUnscaledTime) {
    return RunMoveByTime(target, Path{from, to, type, false, {}}, isWorld, delay, time, isUnscaledTime,
                         std::move(onComplete));
}

Sequence MoveByTime(NodeRef target, Vec3 from, Vec3 to, bool isWorld, float time, AnimationCurve animationCurve,
                    Callback onComplete) {
    Path path{from, to, EASING_TYPE::linear, true, std::move(animationCurve)};
    return RunMoveByTime(target, std::move(path), isWorld, 0.0f, time, false, std::move(onComplete));
}

Sequence MoveParabolaTopPoint(Node* target, Vec3 moveDelta, float arriveTime, bool isUnscaleTime, Callback onComplete) {
    // Without a time there is no arc to follow, and the fall would never start.
    if (target == nullptr || !(arriveTime > 0.0f)) {
        Call(onComplete);
        co_return;
    }
    const Vec3 start = target->LocalPosition();
    const float rise = 2.0f * std::abs(moveDelta.y);
    float p = 0.0f;
    for (;;) {
        if (target->Position().y <= -10.0f) {
            Call(onComplete);
            co_return;
        }
        p += detail::FrameSeconds(isUnscaleTime) / arriveTime;
        target->SetLocalPosition({start.x + p * moveDelta.x, start.y + rise * p - moveDelta.y * p * p, 0.0f});
        co_await engine::NextFrame();
    }
}

Sequence MoveCurveToMovingTarget(Node* target, Vec3 to, Vec2 startDirection, float directChangeSpeed, float moveSpeed,
                                 DirectionCallback onChangeDirection, Callback onComplete) {
    Goal goal{to, {}, false};
    return RunHoming(target, std::move(goal), startDirection, directChangeSpeed, moveSpeed,
                     std::move(onChangeDirection), std::move(onComplete));
}

Sequence MoveCurveToMovingTarget(Node* target, NodeRef to, Vec2 startDirection, float directChangeSpeed,
                                 float moveSpeed, DirectionCallback onChangeDirection, Callback onComplete) {
    Node* goalNode = to.Get();
    Goal goal{goalNode ? goalNode->Position() : (target ? target->Position() : Vec3{}), to, true};
    return RunHoming(target, std::move(goal), startDirection, directChangeSpeed, moveSpeed,
                     std::move(onChangeDirection), std::move(onComplete));
}

}  // namespace Util::Move
