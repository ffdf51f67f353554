#pragma once
// Moves of a node along straight lines, Bezier curves, a parabola and a homing curve. Each returns
// a sequence for the caller to start on a host of its own (host->StartSequence(...)); stopping it
// leaves the node where it is and skips onComplete. Callbacks that are not given are skipped.

#include <functional>

#include "engine/core/Vec.h"
#include "engine/scene/Node.h"
#include "engine/sequence/Sequence.h"
#include "util/AnimationCurve.h"
#include "util/BezierControl.h"
#include "util/EasingType.h"

namespace Util::Move {

using Callback = std::function<void()>;
using PointCallback = std::function<void(engine::Vec3)>;
using ProgressCallback = std::function<void(float)>;
using DirectionCallback = std::function<void(engine::Vec2)>;

// Straight moves: duration = distance / speed, or the given time.
engine::Sequence MoveBySpeed(engine::Node* target, engine::Vec3 from, engine::Vec3 to, bool isWorld, bool isUnscaleTime,
                             float speed, EASING_TYPE type, Callback onComplete = {});
engine::Sequence MoveBySpeed(engine::Node* target, engine::Vec3 from, engine::Vec3 to, bool isWorld, bool isUnscaleTime,
                             float delay, float speed, EASING_TYPE type, Callback onComplete = {});
engine::Sequence MoveBySpeed(engine::Node* target, engine::Vec3 from, engine::Vec3 to, bool isWorld, float speed,
                             AnimationCurve animationCurve, Callback onComplete = {});
// Ends early (with onComplete) when the target node is destroyed.
engine::Sequence MoveByTime(engine::NodeRef target, engine::Vec3 from, engine::Vec3 to, bool isWorld, float time,
                            EASING_TYPE type, Callback onComplete = {}, bool isUnscaledTime = false);
// The delay is always scaled time.
engine::Sequence MoveByTime(engine::NodeRef target, engine::Vec3 from, engine::Vec3 to, bool isWorld, float delay,
                            float time, EASING_TYPE type, Callback onComplete = {}, bool isUnscaledTime = false);
engine::Sequence MoveByTime(engine::NodeRef target, engine::Vec3 from, engine::Vec3 to, bool isWorld, float time,
                            AnimationCurve animationCurve, Callback onComplete = {});

// Rises by moveDelta.y in arriveTime while drifting by moveDelta.x per arriveTime, then falls until
// its world y is -10 or less.
engine::Sequence MoveParabolaTopPoint(engine::Node* target, engine::Vec3 moveDelta, float arriveTime,
                                      bool isUnscaleTime, Callback onComplete = {});

// Bezier moves. Without a target they only report points.
engine::Sequence BezierMoveByTime(engine::Vec3 from, engine::Vec3 to, float moveTime, PointCallback onChangePosi,
                                  Callback onComplete = {});
engine::Sequence BezierMoveByTime(engine::Node* target, BezierControl array_move, bool isWorld, float moveTime,
                                  Callback onComplete = {});
engine::Sequence BezierMoveBySpeed(BezierControl arrayMove, float moveSpeed, PointCallback onChangePosi,
                                   Callback onComplete = {});
engine::Sequence BezierMoveBySpeed(engine::Vec3 from, engine::Vec3 to, float moveSpeed, PointCallback onChangePosi,
                                   Callback onComplete = {});
engine::Sequence BezierMoveBySpeed(engine::Node* target, BezierControl array_move, bool isUnscaledTime, bool isWorld,
                                   float moveSpeed, Callback onComplete = {});
engine::Sequence BezierMoveBySpeed(engine::Node* target, BezierControl array_move, bool isWorld, float moveSpeed,
                                   EASING_TYPE easingType, Callback onComplete = {});
engine::Sequence BezierMoveBySpeed(engine::Node* moveTarget, BezierControl array_move, bool isWorld, float moveSpeed,
                                   ProgressCallback onUpdate, Callback onComplete = {});

// Homing flight (world x and y, scaled time): leaves along startDirection and bends towards the
// goal, snapping onto it once it is within one step's reach. A destroyed goal node leaves its last
// position as the goal.
engine::Sequence MoveCurveToMovingTarget(engine::Node* target, engine::Vec3 to, engine::Vec2 startDirection,
                                         float directChangeSpeed, float moveSpeed,
                                         DirectionCallback onChangeDirection = {}, Callback onComplete = {});
engine::Sequence MoveCurveToMovingTarget(engine::Node* target, engine::NodeRef to, engine::Vec2 startDirection,
                                         float directChangeSpeed, float moveSpeed,
                                         DirectionCallback onChangeDirection = {}, Callback onComplete = {});

// Quadratic curves from `from` to `to` with a random middle point (the game's random generator).
BezierControl GetRandomBezierPosSmall(engine::Vec3 from, engine::Vec3 to);
BezierControl GetRandomBezierPosMissile(engine::Vec3 from, engine::Vec3 to);
BezierControl GetRandomBezierPos(engine::Vec3 from, engine::Vec3 to);
// Sum of 20 chords from the first control point through t = 0.05 .. 1.
float GetBezierDistance(const BezierControl& arrayMove);

}  // namespace Util::Move
