#pragma once
// Straight-line moves of a node in world space, as sequences a behaviour starts on itself.
// They stand in for the motion library's moves until it is merged; a vanished node ends the move.

#include <functional>

#include "engine/core/Vec.h"
#include "engine/scene/Node.h"
#include "engine/sequence/Sequence.h"

namespace GameMoves {

// Moves `node` to `to` at `speed` world units per scaled second, then calls `onArrive`.
engine::Sequence MoveWorldBySpeed(engine::NodeRef node, engine::Vec3 to, float speed, std::function<void()> onArrive);

// Moves `node` to `to` in `seconds` of scaled time, linearly, then calls `onArrive`.
engine::Sequence MoveWorldByTime(engine::NodeRef node, engine::Vec3 to, float seconds, std::function<void()> onArrive);

// A quadratic curve from `from` through the pull of `mid` to `to`.
struct Bezier {
    engine::Vec3 from, mid, to;
    engine::Vec3 At(float t) const;
    float Length() const;  // sum of 20 chords
};
// Middle point at one end's x (even odds), a third to two thirds of the way up.
Bezier RandomBezierSmall(engine::Vec3 from, engine::Vec3 to);
// Middle one unit behind the start and two units to a random side: the flight swings round.
Bezier RandomBezierMissile(engine::Vec3 from, engine::Vec3 to);

// Flies `node` along `curve` (local or world positions) in `seconds` of scaled time; `onStep`
// sees each new point before the node is placed there (it may place the node itself).
engine::Sequence MoveBezierByTime(engine::NodeRef node, Bezier curve, bool local, float seconds,
                                  std::function<void(engine::Vec3)> onStep, std::function<void()> onArrive);

// Scales `node` from `from` to `to` in `seconds` of scaled time, linearly.
engine::Sequence ScaleByTime(engine::NodeRef node, engine::Vec3 from, engine::Vec3 to, float seconds,
                             std::function<void()> onDone);

// Calls `action` after `seconds` of scaled time.
engine::Sequence CallAfter(float seconds, std::function<void()> action);

}  // namespace GameMoves
